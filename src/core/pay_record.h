#pragma once

#include <cstdint>
#include <optional>

#include "core/currency.h"
#include "core/frequency.h"

namespace qm {

// The stored pay frequency codes (see PayFrequency).
inline constexpr std::int16_t kWeekly = CodeOf(PayFrequency::Weekly);
inline constexpr std::int16_t kTwiceAMonth = CodeOf(PayFrequency::TwiceAMonth);
inline constexpr std::int16_t kEveryTwoWeeks = CodeOf(PayFrequency::EveryTwoWeeks);
inline constexpr std::int16_t kMonthly = CodeOf(PayFrequency::Monthly);
inline constexpr std::int16_t kBonus = CodeOf(PayFrequency::Bonus);

// The program-wide pay variables every screen shares. All zero at start; only Clear resets the
// ten result amounts (see ClearResults).
struct PayRecord {
    Currency AllowanceAmount;
    double Rate401k = 0;
    Currency PreFicaAmount;
    Currency NonTaxableAmount;
    Currency Deduction401k;
    Currency StateDeduction401k;
    Currency AdjustedWages;
    Currency FederalTaxableWages;
    std::int16_t IncomeSource = 0;
    std::int16_t FilingStatus = 0;
    std::int16_t PeriodsPerYear = 0;
    Currency GrossPay;
    Currency FederalTax;
    Currency StateTax;
    Currency FicaTax;
    Currency SocialSecurityTax;
    Currency MedicareTax;
    std::int16_t PayFrequency = 0;
    Currency MultiCheckTotal;
    std::int16_t W4Allowances = 0;
    std::int16_t W4TableChoice = 0;
    std::int16_t TwoJobLine3 = 0;
    Currency W4AdditionalAmount;
    double LocalTaxRate = 0;
    Currency LocalTax;
    std::int16_t LocalTaxBase = 0;
    std::int16_t StatePercent = 0;
    std::int16_t StateDependents = 0;
    std::int16_t StateTable = 0;
    Currency StateAdditional;
    std::int16_t StateRate = 0;
    std::int16_t StateSpecialValue = 0;
    Currency StateExemptionAmount;
    Currency StateDeductionPreTax;

    // The stored frequency code as a frequency; nothing for a code no option has.
    std::optional<qm::PayFrequency> frequency() const { return FrequencyOfCode(PayFrequency); }
};

// The Clear button: the ten result amounts become zero, nothing else changes.
void ClearResults(PayRecord& rec);

// Pay periods in a year for frequency codes 0-3; 0 for any other code.
std::int16_t PeriodsFor(std::int16_t frequency);

}  // namespace qm
