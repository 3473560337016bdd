#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "calc/local_tax.h"
#include "core/pay_record.h"
#include "core/step.h"
#include "states/state_framework.h"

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

// The worksheet's boxes once read. A blank box counts 0; a text that cannot be read is held as
// nothing and leaves its record field as it was. Whoever has read the texts already (the command
// line checks every value it is given) hands the values on instead of the texts.
struct WorksheetValues {
    std::optional<Currency> income = Currency{};
    std::optional<double> rate401k = 0.0;  // as typed: 6 or 0.06
    std::optional<Currency> preTax = Currency{};
    std::optional<Currency> preFica = Currency{};
    std::int16_t exemptions = 0;
    int stateCode = 0;
    // Social security wages paid earlier in the year, before this check. Nothing when not given:
    // the check then stands alone and its social security is not capped.
    std::optional<Currency> ytdWages;
    // Withheld on top of the federal tax of the check (W-4 line 6); 0 when not given.
    Currency extraFederal;
};

// The boxes' texts read as one calculation reads them.
WorksheetValues ReadBoxes(const WorksheetInputs& in);

// Work values the worksheet keeps beside the record and shares with the state procedures.
struct WorksheetWork {
    std::int16_t ExemptionCount = 0;
    Currency StateTaxableWages;
    // The wages social security was taken from: the FICA wages, less any part of them over the
    // wage base together with the wages paid earlier in the year.
    Currency SocialSecurityWages;
    // The extra federal withholding actually taken (never more than was left of the check).
    Currency ExtraFederalTax;
};

// The year's social security wage base: wages over it pay no social security (Medicare has
// none). At 6.2% at most $4,240.80 a year.
inline constexpr Currency kSocialSecurityWageBase = 68400_usd;

// The part of a check's FICA wages that social security is taken from, when wagesBefore were
// paid earlier in the year: what stays under the wage base. FICA wages below zero stay as they
// are (a pre-FICA amount over the gross pay gives negative FICA, as without the cap).
Currency SocialSecurityWagesOf(Currency ficaWages, Currency wagesBefore);

// What a calculation needs besides the record and the worksheet's inputs. The calculation reads
// no store: whoever starts it passes the state conformity answers as values.
struct CalcEnv {
    StateConformity conformity;
    WorksheetWork& work;
    StepLog& log;
};

// The exemption count of a box text; a text that is not a number counts 0.
std::int16_t ExemptionCountOf(const std::string& text);

// The federal allowance of the period for frequencies 0-3; not written for any other code.
void SetAllowanceAmount(PayRecord& rec, std::int16_t exemptions);

// One calculation from the worksheet's inputs into the record, in its steps: the worksheet's
// boxes and the allowance, adjusted and federal taxable wages, federal withholding, FICA, the
// state step, the cent rounding of the taxes, and the local tax.
void Calculate(PayRecord& rec, const WorksheetInputs& in, const CalcEnv& env);
void Calculate(PayRecord& rec, const WorksheetValues& in, const CalcEnv& env);

// The Calculate button up to the stub: income source, periods, local tax page, Calculate.
// entries is null where the local tax fields were set directly.
void PressCalculate(PayRecord& rec, const WorksheetInputs& in, const LocalTaxEntries* entries,
                    const CalcEnv& env);
void PressCalculate(PayRecord& rec, const WorksheetValues& in, const LocalTaxEntries* entries,
                    const CalcEnv& env);

// The pay stub: thirteen lines, TAB before each amount, LF after each line.
std::string PrintIt(const PayRecord& rec);
void AppendStub(std::string& out, const PayRecord& rec);

// The stub's totals; they are not stored in the record.
Currency TotalDeductions(const PayRecord& rec);
Currency CheckAmount(const PayRecord& rec);

}  // namespace qm
