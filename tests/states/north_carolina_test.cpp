/*
 * Checks North Carolina withholding, where the amount allowed per dependent depends on how high
 * the wages are. Gross, less conforming pre-tax amounts, is compared with a threshold to pick a
 * high or a low amount per dependent; that amount times the dependents comes off, and the rest is
 * taxed by row. The state's own status in stateTable selects the table, while statusOption stays
 * at 0 throughout. The table pins both sides of thresholds and bounds, and the sweep runs the
 * frequencies for the three statuses.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "support/state_case.h"

namespace qm {
namespace {

// A status that the state does not know falls back to Single and does not fail: stateTable 7 on
// 500 a week gives 28.51, where Married gives 29.59.
constexpr int kNorthCarolina = 29;

// The state status: 0 Single, 3 Married, 9 Head of household.

class NorthCarolinaWithholding : public ::testing::TestWithParam<StateCase> {};

// The threshold and the row bounds treat equality differently. Wages on the threshold already take
// the low amount, while wages on a row bound stay in the lower row, so the two comparisons can't
// be merged into one helper.
TEST_P(NorthCarolinaWithholding, Computes) {
    ExpectStateCase(GetParam());
}

// Crossing the threshold raises wages by far more than the extra cent of pay: 1153.84 - 48.08 =
// 1105.76 is taxed 70.91, but 1153.85 - 38.46 = 1115.39 is taxed 71.59. The threshold depends on
// the status, as a married 961.54 already gets the low amount: 3 * 38.46 = 115.38. A conforming
// pre-tax 100 turns 1253.85 into the 1153.85 case, while without conformity 1253.85 - 38.46 =
// 1215.39 is taxed. At 115.40 every two weeks the small negative tax reduces an additional 1.00 to
// 0.99 before the floor applies.
const StateCase kCases[] = {
    {.name = "SingleWeeklyJustBelowThresholdTakesHighAmount",
     .state = kNorthCarolina,
     .income = "1153.84",
     .statusOption = 0,
     .exemptions = "",
     .dependents = 1,
     .stateTax = 70.91_usd,
     .exemptionAmount = 48.08_usd,
     .taxableWages = 1105.76_usd},
    {.name = "SingleWeeklyOnThresholdTakesLowAmount",
     .state = kNorthCarolina,
     .income = "1153.85",
     .statusOption = 0,
     .exemptions = "",
     .dependents = 1,
     .stateTax = 71.59_usd,
     .exemptionAmount = 38.46_usd,
     .taxableWages = 1115.39_usd},
    {.name = "SingleWeeklyOnRow1BoundIsUntaxed",
     .state = kNorthCarolina,
     .income = "57.69",
     .statusOption = 0,
     .exemptions = "",
     .stateTax = 0_usd,
     .taxableWages = 57.69_usd},
    {.name = "SingleWeeklyJustOverRow1Bound",
     .state = kNorthCarolina,
     .income = "57.70",
     .statusOption = 0,
     .exemptions = "",
     .stateTax = 0_usd},
    {.name = "SingleWeeklyOnRow2BoundStaysInRow2",
     .state = kNorthCarolina,
     .income = "302.88",
     .statusOption = 0,
     .exemptions = "",
     .stateTax = 14.71_usd},
    {.name = "SingleWeeklyJustOverRow2BoundGoesToRow3",
     .state = kNorthCarolina,
     .income = "302.89",
     .statusOption = 0,
     .exemptions = "",
     .stateTax = 14.71_usd},
    {.name = "MarriedMonthlyOnRow3Bound",
     .state = kNorthCarolina,
     .income = "4375",
     .frequency = kMonthly,
     .statusOption = 0,
     .exemptions = "",
     .stateTable = 3,
     .stateTax = 282.82_usd},
    {.name = "MarriedMonthlyJustOverRow3Bound",
     .state = kNorthCarolina,
     .income = "4375.01",
     .frequency = kMonthly,
     .statusOption = 0,
     .exemptions = "",
     .stateTable = 3,
     .stateTax = 282.82_usd},
    {.name = "HeadOfHouseholdEveryTwoWeeksOnRow1Bound",
     .state = kNorthCarolina,
     .income = "169.23",
     .frequency = kEveryTwoWeeks,
     .statusOption = 0,
     .exemptions = "",
     .stateTable = 9,
     .stateTax = 0_usd},
    {.name = "HeadOfHouseholdTwiceAMonthTwoDependentsBelowThreshold",
     .state = kNorthCarolina,
     .income = "3000",
     .frequency = kTwiceAMonth,
     .statusOption = 0,
     .exemptions = "",
     .dependents = 2,
     .stateTable = 9,
     .stateTax = 175.50_usd,
     .exemptionAmount = 208.34_usd,
     .taxableWages = 2791.66_usd},
    {.name = "MarriedWeeklyThreeDependentsOnThreshold",
     .state = kNorthCarolina,
     .income = "961.54",
     .statusOption = 0,
     .exemptions = "",
     .dependents = 3,
     .stateTable = 3,
     .stateTax = 53.82_usd,
     .exemptionAmount = 115.38_usd,
     .taxableWages = 846.16_usd},
    {.name = "MarriedWeeklyRow4",
     .state = kNorthCarolina,
     .income = "2000",
     .statusOption = 0,
     .exemptions = "",
     .stateTable = 3,
     .stateTax = 142.02_usd},
    {.name = "StatusOfAnotherStateCountsAsSingle",
     .state = kNorthCarolina,
     .income = "500",
     .statusOption = 0,
     .exemptions = "",
     .stateTable = 7,
     .stateTax = 28.51_usd},
    {.name = "MarriedWeekly500",
     .state = kNorthCarolina,
     .income = "500",
     .statusOption = 0,
     .exemptions = "",
     .stateTable = 3,
     .stateTax = 29.59_usd},
    // Just over the single every-two-weeks row 1 bound the table gives a small negative tax.
    {.name = "SingleEveryTwoWeeksNegativeRow2TaxFloorsAtZero",
     .state = kNorthCarolina,
     .income = "115.40",
     .frequency = kEveryTwoWeeks,
     .statusOption = 0,
     .exemptions = "",
     .stateTax = 0_usd},
    {.name = "SingleEveryTwoWeeksNegativeRow2TaxNettedAgainstAdditional",
     .state = kNorthCarolina,
     .income = "115.40",
     .frequency = kEveryTwoWeeks,
     .statusOption = 0,
     .exemptions = "",
     .additional = 1_usd,
     .stateTax = 0.99_usd},
    {.name = "ConformingPreTaxComesOffBeforeThreshold",
     .state = kNorthCarolina,
     .income = "1253.85",
     .statusOption = 0,
     .exemptions = "",
     .dependents = 1,
     .preTax = "100",
     .staPreTax = "Y",
     .stateTax = 71.59_usd,
     .exemptionAmount = 38.46_usd,
     .taxableWages = 1115.39_usd},
    {.name = "NonConformingPreTaxStaysInStateWages",
     .state = kNorthCarolina,
     .income = "1253.85",
     .statusOption = 0,
     .exemptions = "",
     .dependents = 1,
     .preTax = "100",
     .stateTax = 78.61_usd,
     .taxableWages = 1215.39_usd},
    {.name = "BonusFromFreshStartWithholdsAsWeekly",
     .state = kNorthCarolina,
     .income = "1153.85",
     .frequency = kBonus,
     .statusOption = 0,
     .exemptions = "",
     .dependents = 1,
     .stateTax = 71.59_usd,
     .exemptionAmount = 38.46_usd},
};

// Bound and threshold cases come in pairs whose names differ in words such as On and JustOver;
// keep both halves of a pair when the amounts are updated, since one alone does not show which
// side a bound belongs to.
INSTANTIATE_TEST_SUITE_P(Cases, NorthCarolinaWithholding, ::testing::ValuesIn(kCases),
                         StateCaseName);

// Covers the combinations that have no exact amount in the table; a bonus is compared with a
// weekly amount in the table and not here.
TEST(NorthCarolinaWithholding, EveryFrequencyAndStatusCompletes) {
    for (std::int16_t frequency = kWeekly; frequency <= kBonus; ++frequency) {
        // The valid statuses are not consecutive, so they are listed; a counting loop would also
        // run numbers such as 7 that fall back to Single.
        for (const std::int16_t table : {0, 3, 9}) {
            SCOPED_TRACE(testing::Message() << "frequency " << frequency << " table " << table);
            const CalcResult result = RunStateCase({.state = kNorthCarolina,
                                                    .income = "3000",
                                                    .frequency = frequency,
                                                    .statusOption = 0,
                                                    .exemptions = "",
                                                    .dependents = 2,
                                                    .stateTable = table});
            EXPECT_EQ(result.failedSteps, 0);
            EXPECT_GT(result.rec.StateTax, 0_usd);
            // Two dependents must give an amount on either side of the threshold, since the low
            // amount is reduced but not zero.
            EXPECT_GT(result.rec.StateExemptionAmount, 0_usd);
        }
    }
}

}  // namespace
}  // namespace qm
