#pragma once

#include "calc/local_tax.h"
#include "calc/pipeline.h"
#include "core/pay_record.h"
#include "core/step.h"
#include "states/state_framework.h"

namespace qm {

// A worksheet that lives on between presses of its buttons, as in the program.
struct WorksheetSession {
    PayRecord rec;
    WorksheetWork work;
    StateConformity conformity;  // as a fresh settings store gives them
    StepLog log;

    void press(const WorksheetInputs& in, const LocalTaxEntries* local = nullptr) {
        PressCalculate(rec, in, local, CalcEnv{conformity, work, log});
    }
};

}  // namespace qm
