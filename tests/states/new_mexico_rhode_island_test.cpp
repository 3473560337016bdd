/*
 * Checks New Mexico and Rhode Island withholding, two states that use the same exemption amounts
 * for the pay period but different rate tables. Both subtract exemptions from gross, look up a row
 * by status and frequency, add the additional amount and floor the result at zero. The table
 * places wages on and just over row bounds, because that is where a wrong comparison or base shows
 * up. The sweep covers the combinations of state, frequency and status without fixing amounts.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "support/state_case.h"

namespace qm {
namespace {

// The status picks the table in New Mexico: 300 a week gives 4.67 for married (0) and 8.00 for
// married claiming single (2), which goes to the single table.
constexpr int kNewMexico = 27;
// In Rhode Island a conforming 401(k) and the exemption both come off gross: 600 - 60 - 50.96 =
// 489.04.
constexpr int kRhodeIsland = 35;

class NewMexicoRhodeIslandWithholding : public ::testing::TestWithParam<StateCase> {};

// Both states go through the same check, so a case needs nothing beyond its state number to choose
// the rules. The monthly exemption shows the shared amounts: two exemptions are 441.66 in either
// state, leaving 2000 - 441.66 = 1558.34 in one and 5000 - 441.66 = 4558.34 in the other.
TEST_P(NewMexicoRhodeIslandWithholding, Computes) {
    ExpectStateCase(GetParam());
}

const StateCase kCases[] = {
    {.name = "NewMexicoMarriedWeeklyOnRow1BoundIsUntaxed",
     .state = kNewMexico,
     .income = "82",
     .statusOption = 0,
     .stateTax = 0_usd,
     .exemptionAmount = 0_usd,
     .taxableWages = 82_usd},
    {.name = "NewMexicoMarriedWeeklyJustOverRow1Bound",
     .state = kNewMexico,
     .income = "82.01",
     .statusOption = 0,
     .stateTax = 0_usd},
    {.name = "NewMexicoMarriedWeeklyOnRow7BoundStaysInRow7",
     .state = kNewMexico,
     .income = "2005",
     .statusOption = 0,
     .stateTax = 120.67_usd},
    {.name = "NewMexicoMarriedWeeklyJustOverRow7BoundGoesToRow8",
     .state = kNewMexico,
     .income = "2005.01",
     .statusOption = 0,
     .stateTax = 120.69_usd},
    {.name = "NewMexicoMarriedWeekly300Row3",
     .state = kNewMexico,
     .income = "300",
     .statusOption = 0,
     .stateTax = 4.67_usd},
    {.name = "NewMexicoMarriedClaimingSingleUsesSingleTable",
     .state = kNewMexico,
     .income = "300",
     .statusOption = 2,
     .stateTax = 8_usd},
    {.name = "NewMexicoMarriedMonthlyTwoExemptions",
     .state = kNewMexico,
     .income = "2000",
     .frequency = kMonthly,
     .statusOption = 0,
     .exemptions = "2",
     .stateTax = 28.52_usd,
     .exemptionAmount = 441.66_usd,
     .taxableWages = 1558.34_usd},
    // The single twice-a-month bases of rows 3-8 are filled in from the row before:
    // 3.89, 11.22, 21.00, 46.02, 93.38, 169.06.
    {.name = "NewMexicoSingleTwiceAMonthOnRow2Bound",
     .state = kNewMexico,
     .income = "292",
     .frequency = kTwiceAMonth,
     .statusOption = 1,
     .stateTax = 3.89_usd},
    {.name = "NewMexicoSingleTwiceAMonthRow3FilledBase",
     .state = kNewMexico,
     .income = "521",
     .frequency = kTwiceAMonth,
     .statusOption = 1,
     .stateTax = 11.22_usd},
    {.name = "NewMexicoSingleTwiceAMonthRow4FilledBase",
     .state = kNewMexico,
     .income = "700",
     .frequency = kTwiceAMonth,
     .statusOption = 1,
     .stateTax = 19.63_usd},
    {.name = "NewMexicoSingleTwiceAMonthRow5FilledBase",
     .state = kNewMexico,
     .income = "1000",
     .frequency = kTwiceAMonth,
     .statusOption = 1,
     .stateTax = 37.26_usd},
    {.name = "NewMexicoSingleTwiceAMonthRow6FilledBase",
     .state = kNewMexico,
     .income = "1500",
     .frequency = kTwiceAMonth,
     .statusOption = 1,
     .stateTax = 71.15_usd},
    {.name = "NewMexicoSingleTwiceAMonthRow7FilledBase",
     .state = kNewMexico,
     .income = "2000",
     .frequency = kTwiceAMonth,
     .statusOption = 1,
     .stateTax = 108.15_usd},
    {.name = "NewMexicoSingleTwiceAMonthRow8FilledBase",
     .state = kNewMexico,
     .income = "3000",
     .frequency = kTwiceAMonth,
     .statusOption = 1,
     .stateTax = 188.53_usd},
    {.name = "NewMexicoBonusFromFreshStartWithholdsAsWeekly",
     .state = kNewMexico,
     .income = "2005",
     .frequency = kBonus,
     .statusOption = 0,
     .stateTax = 120.67_usd},
    {.name = "RhodeIslandSingleTwiceAMonthOnRow4BoundStaysInRow4",
     .state = kRhodeIsland,
     .income = "5256",
     .frequency = kTwiceAMonth,
     .statusOption = 1,
     .stateTax = 384.72_usd},
    {.name = "RhodeIslandSingleTwiceAMonthRow5",
     .state = kRhodeIsland,
     .income = "5300",
     .frequency = kTwiceAMonth,
     .statusOption = 1,
     .stateTax = 389.87_usd},
    {.name = "RhodeIslandMarriedMonthlyTwoExemptionsGross5000",
     .state = kRhodeIsland,
     .income = "5000",
     .frequency = kMonthly,
     .statusOption = 0,
     .exemptions = "2",
     .stateTax = 193.38_usd,
     .exemptionAmount = 441.66_usd,
     .taxableWages = 4558.34_usd},
    // The row 3 base is not the row 2 tax at the bound, so a wrong side of the bound shows.
    {.name = "RhodeIslandMarriedWeeklyOnRow2BoundStaysInRow2",
     .state = kRhodeIsland,
     .income = "874",
     .statusOption = 0,
     .stateTax = 30.75_usd},
    {.name = "RhodeIslandMarriedWeeklyJustOverRow2BoundGoesToRow3",
     .state = kRhodeIsland,
     .income = "874.01",
     .statusOption = 0,
     .stateTax = 30.94_usd},
    {.name = "RhodeIslandConforming401kAndOneExemption",
     .state = kRhodeIsland,
     .income = "600",
     .statusOption = 1,
     .exemptions = "1",
     .rate401k = "10",
     .sta401 = "Y",
     .stateTax = 17.96_usd,
     .exemptionAmount = 50.96_usd,
     .taxableWages = 489.04_usd},
    {.name = "RhodeIslandNegativeAdditionalFloorsAtZero",
     .state = kRhodeIsland,
     .income = "100",
     .statusOption = 1,
     .additional = -5_usd,
     .stateTax = 0_usd},
    {.name = "RhodeIslandNegativeAdditionalNettedFirst",
     .state = kRhodeIsland,
     .income = "100",
     .statusOption = 1,
     .additional = -1_usd,
     .stateTax = 1.01_usd},
    {.name = "RhodeIslandBonusFromFreshStartWithholdsAsWeekly",
     .state = kRhodeIsland,
     .income = "874",
     .frequency = kBonus,
     .statusOption = 0,
     .stateTax = 30.75_usd},
};

// The suffix is built by StateCaseName, and the cases of both states land in one suite, so a name
// must be unique across the two and not just within its state.
INSTANTIATE_TEST_SUITE_P(Cases, NewMexicoRhodeIslandWithholding, ::testing::ValuesIn(kCases),
                         StateCaseName);

// This sweep compares no amounts, not even bonus with weekly; that match is held by the two bonus
// rows in the table, 120.67 on 2005 and 30.75 on 874.
TEST(NewMexicoRhodeIslandWithholding, EveryFrequencyAndStatusCompletes) {
    for (const int state : {kNewMexico, kRhodeIsland}) {
        for (std::int16_t frequency = kWeekly; frequency <= kBonus; ++frequency) {
            // Covers married (0), single (1) and married claiming single (2), so a table missing
            // for one status and frequency would show up here.
            for (std::int16_t status = 0; status <= 2; ++status) {
                // Set before the calculation, so a failure reported while it runs would carry the
                // combination too.
                SCOPED_TRACE(testing::Message() << "state " << state << " frequency " << frequency
                                                << " status " << status);
                const CalcResult result = RunStateCase({.state = state,
                                                        .income = "3000",
                                                        .frequency = frequency,
                                                        .statusOption = status,
                                                        .exemptions = "2"});
                // These are EXPECT checks, so one bad combination does not stop the loop and a run
                // lists every combination that fails.
                EXPECT_EQ(result.failedSteps, 0);
                EXPECT_GT(result.rec.StateTax, 0_usd);
                // Checked apart from the tax because 3000 is high enough to be taxed even if the
                // two exemptions were dropped, so a positive tax alone would not reveal a missing
                // exemption amount.
                EXPECT_GT(result.rec.StateExemptionAmount, 0_usd);
            }
        }
    }
}

}  // namespace
}  // namespace qm
