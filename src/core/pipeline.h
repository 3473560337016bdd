#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/pay_record.h"
#include "core/step.h"
#include "settings/settings_store.h"

namespace qm {

// The worksheet as one calculation reads it: the texts of its boxes and its state list index.
struct WorksheetInputs {
    std::string income;
    std::string rate401k;
    std::string preTax;
    std::string preFica;
    std::string exemptions;
    int stateCode = 0;  // list index; -1 when nothing is chosen
};

// The local tax page of the local tax and raise dialog: the percent box and the four wage-base
// check boxes (gross only, less 401k, less pre-tax, less the state deps deduction).
struct LocalTaxEntries {
    std::string percent;
    std::array<bool, 4> boxes{};
};

// Work values the worksheet keeps beside the record and shares with the state procedures.
struct WorksheetWork {
    std::int16_t ExemptionCount = 0;
    Currency StateTaxableWages;
};

// What a calculation needs besides the record and the worksheet's inputs.
struct CalcEnv {
    const SettingsStore& settings;
    WorksheetWork& work;
    StepLog& log;
};

// The exemption count of a box text; a text that is not a number counts 0.
std::int16_t ExemptionCountOf(const std::string& text);

// The federal allowance of the period for frequencies 0-3; not written for any other code.
void SetAllowanceAmount(PayRecord& rec, std::int16_t exemptions);

// How the Calculate button reads the local tax page into LocalTaxRate and LocalTaxBase.
void ReadLocalTaxEntries(PayRecord& rec, const LocalTaxEntries& entries);

// One calculation from the worksheet's inputs into the record: allowances, gross pay, 401(k),
// adjusted and taxable wages, FedTax (federal, FICA, state, cent rounding) and the local tax.
void Calculate(PayRecord& rec, const WorksheetInputs& in, const CalcEnv& env);

// FICA, the state step and the cent rounding that follow the federal step.
void FedTax(PayRecord& rec, int stateCode, const CalcEnv& env);

// The local tax of the period unless the state step already set a county tax.
void LocalTaxCalc(PayRecord& rec, StepLog& log);

// The Calculate button up to the stub: income source, periods, local tax page, Calculate.
// entries is null where the local tax fields were set directly.
void PressCalculate(PayRecord& rec, const WorksheetInputs& in, const LocalTaxEntries* entries,
                    const CalcEnv& env);

// The pay stub: thirteen lines, TAB before each amount, LF after each line.
std::string PrintIt(const PayRecord& rec);
void AppendStub(std::string& out, const PayRecord& rec);

// The stub's totals; they are not stored in the record.
Currency TotalDeductions(const PayRecord& rec);
Currency CheckAmount(const PayRecord& rec);

}  // namespace qm
