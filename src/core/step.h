#pragma once

#include "core/currency.h"

namespace qm {

// Counts the steps of a calculation that could not be carried out (an amount out of range).
// Such a step leaves its target as it was and the calculation goes on with the next one.
struct StepLog {
    int failures = 0;
};

template <class F>
void Step(StepLog& log, F&& body) {
    try {
        body();
    } catch (const MoneyOverflow&) {
        ++log.failures;
    }
}

}  // namespace qm
