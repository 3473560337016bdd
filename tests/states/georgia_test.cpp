/*
 * Checks Georgia withholding for one table of cases run through ExpectStateCase. Wages lose a
 * deduction, an exemption and an amount for each dependent, and what is left picks a bracket row
 * by state status and pay frequency. The cases cover the statuses, the edges between rows, wages
 * below zero and a conforming pre-tax deduction.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "support/state_case.h"

namespace qm {
namespace {

constexpr int kGeorgia = 9;

// The state status: 0 Single, 3 Married (both spouses), 6 filing separately.

class GeorgiaWithholding : public ::testing::TestWithParam<StateCase> {};

// The exemption counts only when there are dependents, although its amount is reported either way.
// With one dependent, 500 a week loses 44.25 as deduction, 44.25 as exemption and 48 for the
// dependent, leaving 363.50. With none it loses just the deduction and leaves 455.75, while
// exemptionAmount is still 44.25.
TEST_P(GeorgiaWithholding, Computes) {
    ExpectStateCase(GetParam());
}

// Wages exactly on a bound belong to the row above it. Every two weeks, 357.75 less 88.50 is
// 269.25 and is taxed 8.85 from row 6, while one cent less stays in row 5 at 8.84. Below zero the
// first rate still applies: -24.25 gives about -0.24, which comes off an additional 5.00 to leave
// 4.76 and is otherwise floored at zero.
const StateCase kGeorgiaCases[] = {
    // 18.155 goes to 18.16 at the cent rounding.
    {.name = "SingleWeekly500OneDependentRow6",
     .state = kGeorgia,
     .income = "500",
     .exemptions = "",
     .dependents = 1,
     .stateTax = 18.16_usd,
     .exemptionAmount = 44.25_usd,
     .taxableWages = 363.50_usd},
    {.name = "NoDependentsAddsTheExemptionBack",
     .state = kGeorgia,
     .income = "500",
     .exemptions = "",
     .stateTax = 23.69_usd,
     .exemptionAmount = 44.25_usd,
     .taxableWages = 455.75_usd},
    {.name = "MarriedClaimingSingleUsesSingleBrackets",
     .state = kGeorgia,
     .income = "500",
     .statusOption = 2,
     .exemptions = "",
     .dependents = 1,
     .stateTax = 18.16_usd},
    {.name = "StatusOfAnotherStateCountsAsSingle",
     .state = kGeorgia,
     .income = "500",
     .exemptions = "",
     .dependents = 1,
     .stateTable = 9,
     .stateTax = 18.16_usd,
     .exemptionAmount = 44.25_usd},
    {.name = "BonusFromFreshStartWithholdsAsWeekly",
     .state = kGeorgia,
     .income = "500",
     .frequency = kBonus,
     .exemptions = "",
     .dependents = 1,
     .stateTax = 18.16_usd,
     .taxableWages = 363.50_usd},
    {.name = "SeparateMonthlyExemptionIsTwiceTheDeduction",
     .state = kGeorgia,
     .income = "2000",
     .frequency = kMonthly,
     .exemptions = "",
     .dependents = 1,
     .stateTable = 6,
     .stateTax = 69.19_usd,
     .exemptionAmount = 250_usd,
     .taxableWages = 1417_usd},
    {.name = "SingleWeeklyWagesOn101FromGross145_25MoveUpToRow5",
     .state = kGeorgia,
     .income = "145.25",
     .exemptions = "",
     .stateTax = 2.74_usd,
     .taxableWages = 101_usd},
    // The row 6 base is a cent above the row 5 tax at the bound, so the side of the bound shows.
    {.name = "SingleEveryTwoWeeksWagesOn269_25MoveUpToRow6",
     .state = kGeorgia,
     .income = "357.75",
     .frequency = kEveryTwoWeeks,
     .exemptions = "",
     .stateTax = 8.85_usd,
     .taxableWages = 269.25_usd},
    {.name = "SingleEveryTwoWeeksWagesJustUnder269_25StayInRow5",
     .state = kGeorgia,
     .income = "357.74",
     .frequency = kEveryTwoWeeks,
     .exemptions = "",
     .stateTax = 8.84_usd,
     .taxableWages = 269.24_usd},
    {.name = "NegativeWagesNegativeTaxFlooredAtZero",
     .state = kGeorgia,
     .income = "20",
     .exemptions = "",
     .stateTax = 0_usd,
     .taxableWages = -24.25_usd},
    {.name = "NegativeWagesNegativeTaxNettedAgainstAdditional",
     .state = kGeorgia,
     .income = "20",
     .exemptions = "",
     .additional = 5_usd,
     .stateTax = 4.76_usd},
    {.name = "MarriedBothSpousesWeeklyTwoDependents",
     .state = kGeorgia,
     .income = "500",
     .statusOption = 0,
     .exemptions = "",
     .dependents = 2,
     .stateTable = 3,
     .stateTax = 12.34_usd,
     .exemptionAmount = 57.5_usd,
     .taxableWages = 289_usd},
    {.name = "SingleTwiceAMonthNoDependents",
     .state = kGeorgia,
     .income = "1000",
     .frequency = kTwiceAMonth,
     .exemptions = "",
     .stateTax = 46.34_usd,
     .taxableWages = 904.25_usd},
    {.name = "MarriedEveryTwoWeeksOneDependent",
     .state = kGeorgia,
     .income = "1000",
     .frequency = kEveryTwoWeeks,
     .statusOption = 0,
     .exemptions = "",
     .dependents = 1,
     .stateTable = 3,
     .stateTax = 30.43_usd,
     .taxableWages = 674_usd},
    {.name = "ConformingPreTaxReducesStateWages",
     .state = kGeorgia,
     .income = "500",
     .exemptions = "",
     .preTax = "100",
     .staPreTax = "Y",
     .stateTax = 17.69_usd,
     .taxableWages = 355.75_usd},
};

// The prefix and the case name both appear in the full test name, so a single case can be picked
// with a filter.
INSTANTIATE_TEST_SUITE_P(Cases, GeorgiaWithholding, ::testing::ValuesIn(kGeorgiaCases),
                         StateCaseName);

}  // namespace
}  // namespace qm
