/*
 * Checks the withholding of three states with rows of wage, frequency, status and expected
 * amounts, aimed mainly at table bounds, rounding and exemptions. The rows pass through the
 * parameterised fixture to a shared helper, which gets the state as a number. A last test loops
 * over the same states and looks for properties that hold at every frequency and status, not for
 * exact amounts.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "support/state_case.h"

namespace qm {
namespace {

// These numbers go into a row's state field in place of a state name, so they must match the codes
// of the program's state list. Were that list reordered, the rows would run against another
// state's tables.
constexpr int kKansas = 15;
constexpr int kUtah = 37;
constexpr int kVermont = 38;

class VermontKansasUtahWithholding : public ::testing::TestWithParam<StateCase> {};

// Exemptions come off at the size of the pay period. Vermont takes 112.50 for one twice a month,
// so two leave 2775 of 3000. Every two weeks it takes 103.85: 1500 less the 100 that the "Y"
// answer exempts, less 3 × 103.85 = 311.55, leaves 1088.45.
TEST_P(VermontKansasUtahWithholding, Computes) {
    ExpectStateCase(GetParam());
}

// A wage equal to a bound falls differently by state. Vermont and Kansas keep it in the lower row,
// while Utah moves it up: 57.99 gives 0 and 58 gives 1. Utah's tax is rounded to whole dollars,
// ties to even, before the additional amount is added: 2.50 becomes 2, then 3.25 with 1.25 added,
// where rounding the sum 3.75 would give 4.
const StateCase kCases[] = {
    {.name = "VermontSingleWeeklyOnRow1BoundIsUntaxed",
     .state = kVermont,
     .income = "51",
     .statusOption = 1,
     .stateTax = 0_usd,
     .taxableWages = 51_usd},
    // The row 3 base is not the row 2 tax at the bound, so a wrong side of the bound shows.
    {.name = "VermontSingleWeeklyOnRow2BoundStaysInRow2",
     .state = kVermont,
     .income = "517",
     .statusOption = 1,
     .stateTax = 17.48_usd},
    {.name = "VermontSingleWeeklyJustOverRow2BoundGoesToRow3",
     .state = kVermont,
     .income = "517.01",
     .statusOption = 1,
     .stateTax = 17.41_usd},
    {.name = "VermontSingleMonthlyOnRow3Bound",
     .state = kVermont,
     .income = "4788",
     .frequency = kMonthly,
     .statusOption = 1,
     .stateTax = 254.01_usd},
    {.name = "VermontMarriedTwiceAMonthTwoExemptions",
     .state = kVermont,
     .income = "3000",
     .frequency = kTwiceAMonth,
     .statusOption = 0,
     .exemptions = "2",
     .stateTax = 120.85_usd,
     .exemptionAmount = 225_usd,
     .taxableWages = 2775_usd},
    {.name = "VermontEveryTwoWeeksThreeExemptionsConformingPreTax",
     .state = kVermont,
     .income = "1500",
     .frequency = kEveryTwoWeeks,
     .statusOption = 2,
     .exemptions = "3",
     .preTax = "100",
     .staPreTax = "Y",
     .stateTax = 38.73_usd,
     .exemptionAmount = 311.55_usd,
     .taxableWages = 1088.45_usd},
    {.name = "VermontNegativeAdditionalFloorsAtZero",
     .state = kVermont,
     .income = "100",
     .statusOption = 1,
     .additional = -2_usd,
     .stateTax = 0_usd},
    {.name = "VermontBonusFromFreshStartWithholdsAsWeekly",
     .state = kVermont,
     .income = "517",
     .frequency = kBonus,
     .statusOption = 1,
     .stateTax = 17.48_usd},
    {.name = "KansasMarriedEveryTwoWeeksOnRow3BoundStaysInRow3",
     .state = kKansas,
     .income = "2500",
     .frequency = kEveryTwoWeeks,
     .statusOption = 0,
     .stateTax = 112.51_usd},
    {.name = "KansasMarriedEveryTwoWeeksRow4",
     .state = kKansas,
     .income = "2600",
     .frequency = kEveryTwoWeeks,
     .statusOption = 0,
     .stateTax = 118.95_usd},
    {.name = "KansasSingleWeeklyOneExemptionRow3",
     .state = kKansas,
     .income = "500",
     .statusOption = 1,
     .exemptions = "1",
     .stateTax = 17.90_usd,
     .exemptionAmount = 38.46_usd,
     .taxableWages = 461.54_usd},
    {.name = "KansasMarriedWeeklyRow2",
     .state = kKansas,
     .income = "500",
     .statusOption = 0,
     .stateTax = 14.14_usd},
    {.name = "KansasSingleMonthlyAdditionalAdded",
     .state = kKansas,
     .income = "3000",
     .frequency = kMonthly,
     .statusOption = 1,
     .additional = 10_usd,
     .stateTax = 157.51_usd},
    {.name = "UtahMarriedWeeklyBelowRow2Bound",
     .state = kUtah,
     .income = "28.99",
     .statusOption = 0,
     .stateTax = 0_usd},
    {.name = "UtahMarriedWeeklyOnRow2BoundMovesUp",
     .state = kUtah,
     .income = "29",
     .statusOption = 0,
     .stateTax = 0_usd},
    {.name = "UtahMarriedWeeklyOnRow7BoundMovesUp",
     .state = kUtah,
     .income = "173",
     .statusOption = 0,
     .stateTax = 6_usd},
    {.name = "UtahMarriedWeeklyRow3RoundedToWholeDollars",
     .state = kUtah,
     .income = "86.99",
     .statusOption = 0,
     .stateTax = 2_usd},
    // Row 3 gives 0.46 just below the bound and row 4 starts at a whole dollar.
    {.name = "UtahSingleWeeklyJustBelowRow4Bound",
     .state = kUtah,
     .income = "57.99",
     .statusOption = 1,
     .stateTax = 0_usd},
    {.name = "UtahSingleWeeklyOnRow4BoundMovesUp",
     .state = kUtah,
     .income = "58",
     .statusOption = 1,
     .stateTax = 1_usd},
    {.name = "UtahHalfDollarGoesToEvenBeforeAdditionalFromGross163_3871",
     .state = kUtah,
     .income = "163.3871",
     .frequency = kEveryTwoWeeks,
     .statusOption = 0,
     .additional = 1.25_usd,
     .stateTax = 3.25_usd},
    {.name = "UtahThreeAndAHalfGoesToFourFromGross185_8205",
     .state = kUtah,
     .income = "185.8205",
     .frequency = kEveryTwoWeeks,
     .statusOption = 0,
     .stateTax = 4_usd},
    {.name = "UtahSingleMonthlyTwoExemptions",
     .state = kUtah,
     .income = "1000",
     .frequency = kMonthly,
     .statusOption = 1,
     .exemptions = "2",
     .stateTax = 27_usd,
     .exemptionAmount = 332_usd,
     .taxableWages = 668_usd},
    {.name = "UtahAmountsAbove32767DollarsStillWhole",
     .state = kUtah,
     .income = "1000000",
     .frequency = kMonthly,
     .statusOption = 1,
     .stateTax = 64984_usd},
    {.name = "UtahBonusFromFreshStartWithholdsAsWeekly",
     .state = kUtah,
     .income = "86.99",
     .frequency = kBonus,
     .statusOption = 0,
     .stateTax = 2_usd},
};

// The bonus rows repeat the wage and status of a weekly row and expect its tax, so the pair must
// change together: 517 gives 17.48 in both Vermont rows, 86.99 gives 2.00 in both Utah rows.
INSTANTIATE_TEST_SUITE_P(Cases, VermontKansasUtahWithholding, ::testing::ValuesIn(kCases),
                         StateCaseName);

// A plain TEST can share the fixture's name because the parameterised cases run under the suite
// name Cases/VermontKansasUtahWithholding.
TEST(VermontKansasUtahWithholding, EveryFrequencyAndStatusCompletes) {
    for (const int state : {kVermont, kKansas, kUtah}) {
        // Relies on the frequency values being consecutive, from kWeekly up to kBonus; one placed
        // after kBonus would not be visited.
        for (std::int16_t frequency = kWeekly; frequency <= kBonus; ++frequency) {
            for (std::int16_t status = 0; status <= 2; ++status) {
                // The trace lasts for one pass of the innermost loop and names the combination in
                // a failure message. The checks below do not stop the loops, so several
                // combinations may fail in one run.
                SCOPED_TRACE(testing::Message() << "state " << state << " frequency " << frequency
                                                << " status " << status);
                // Two exemptions are claimed so that the exemption amount can be expected above
                // zero, and 3000 leaves wages to tax after them: Utah's 332 a month leaves 2668.
                const CalcResult result = RunStateCase({.state = state,
                                                        .income = "3000",
                                                        .frequency = frequency,
                                                        .statusOption = status,
                                                        .exemptions = "2"});
                EXPECT_EQ(result.failedSteps, 0);
                // A calculation that finishes without a failed step but finds no tax would pass
                // the check above, so the tax is checked by itself.
                EXPECT_GT(result.rec.StateTax, 0_usd);
                EXPECT_GT(result.rec.StateExemptionAmount, 0_usd);
            }
        }
    }
}

}  // namespace
}  // namespace qm
