/*
 * Checks Wisconsin and Oklahoma withholding, two states whose expected taxable wages are yearly
 * figures even when the pay is weekly or monthly. Rows of the case table go through
 * ExpectStateCase with exact amounts, many of them placed on a row bound, at the wage cap or below
 * zero. A separate sweep calls RunStateCase over pay frequencies and statuses or tables, and asks
 * just for a clean run and a positive tax. The exact cases catch a wrong figure, and the sweep
 * catches a combination that gives no tax at all.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "support/state_case.h"

namespace qm {
namespace {

// An empty fixture: it names the suite and gives the test body access to its StateCase.
class WisconsinOklahoma : public ::testing::TestWithParam<StateCase> {};

// For Wisconsin the pay is multiplied up to a year, taxed, and divided back. 300 a month is 3600 a
// year, and the 7.65 expected is 91.80 / 12. An exemption takes 20 a year off the tax, not off the
// wages, so taxableWages stays at 3600 when one is claimed.
TEST_P(WisconsinOklahoma, WithholdsTheTaxOfItsTable) {
    // For Oklahoma, tax on yearly wages above 21120 is worked out apart from the table: at 24000,
    // 0.07 x 2880 = 201.60. Added to the 859.58 from the table and divided by 24 pay periods, it
    // gives 44.22. The taxable wages of such a case therefore reflect the capped 21120, not the
    // full pay.
    ExpectStateCase(GetParam());
}

// These are the statusOption values of the Wisconsin cases. The sweep at the end of the tests
// counts from 0 to 2, so a value added here needs a wider loop there.
constexpr std::int16_t kMarried = 0;
constexpr std::int16_t kSingle = 1;
// Taxed from the single table: 500 a week with two exemptions gives 28.20, as for a single person,
// against 27.74 for a married one.
constexpr std::int16_t kMarriedClaimingSingle = 2;

// Designated initializers must follow the member order of StateCase, and a member left out takes
// its default. Keep the order used here when adding a case: frequency, statusOption, exemptions,
// and the expected amounts last.
const StateCase kCases[] = {
    // Wisconsin
    {.name = "WisconsinSingleMonthlyNoExemptions300InRow1",
     .stateName = "Wisconsin",
     .income = "300",
     .frequency = kMonthly,
     .stateTax = 7.65_usd,
     .taxableWages = 3600_usd},
    {.name = "WisconsinRow1GivesNothingWithAnExemptionAndCreditFloorsAtZero",
     .stateName = "Wisconsin",
     .income = "300",
     .frequency = kMonthly,
     .exemptions = "1",
     .stateTax = 0_usd,
     .taxableWages = 3600_usd},
    // (0 - 20) / 12 = -1.6667, netted against 5.00.
    {.name = "WisconsinCreditBeyondTaxNettedAgainstAdditional",
     .stateName = "Wisconsin",
     .income = "300",
     .frequency = kMonthly,
     .exemptions = "1",
     .additional = 5_usd,
     .stateTax = 3.33_usd,
     .taxableWages = 3600_usd},
    {.name = "WisconsinMarriedExactly5100IsInRow2",
     .stateName = "Wisconsin",
     .income = "425",
     .frequency = kMonthly,
     .statusOption = kMarried,
     .stateTax = 0_usd,
     .taxableWages = 5100_usd},
    {.name = "WisconsinSingleExactly3900IsInRow2",
     .stateName = "Wisconsin",
     .income = "325",
     .frequency = kMonthly,
     .stateTax = 0_usd,
     .taxableWages = 3900_usd},
    // Row 4 starts at the 348 that row 3 reaches at 12000.
    {.name = "WisconsinMarriedExactly12000StartsRow4AtRow3Tax",
     .stateName = "Wisconsin",
     .income = "1000",
     .frequency = kMonthly,
     .statusOption = kMarried,
     .stateTax = 29_usd,
     .taxableWages = 12000_usd},
    {.name = "WisconsinMarriedInsideRow4",
     .stateName = "Wisconsin",
     .income = "500",
     .frequency = kEveryTwoWeeks,
     .statusOption = kMarried,
     .stateTax = 15.90_usd,
     .taxableWages = 13000_usd},
    {.name = "WisconsinMarriedExactly21000IsInRow8",
     .stateName = "Wisconsin",
     .income = "1750",
     .frequency = kMonthly,
     .statusOption = kMarried,
     .stateTax = 91.17_usd,
     .taxableWages = 21000_usd},
    {.name = "WisconsinSingleWeeklyTwoExemptions500",
     .stateName = "Wisconsin",
     .income = "500",
     .frequency = kWeekly,
     .exemptions = "2",
     .stateTax = 28.20_usd,
     .taxableWages = 26000_usd},
    {.name = "WisconsinMarriedClaimingSingleUsesSingleTable",
     .stateName = "Wisconsin",
     .income = "500",
     .frequency = kWeekly,
     .statusOption = kMarriedClaimingSingle,
     .exemptions = "2",
     .stateTax = 28.20_usd,
     .taxableWages = 26000_usd},
    {.name = "WisconsinMarriedWeeklyTwoExemptions500",
     .stateName = "Wisconsin",
     .income = "500",
     .frequency = kWeekly,
     .statusOption = kMarried,
     .exemptions = "2",
     .stateTax = 27.74_usd,
     .taxableWages = 26000_usd},
    {.name = "WisconsinSingleTopRowMonthly4000",
     .stateName = "Wisconsin",
     .income = "4000",
     .frequency = kMonthly,
     .stateTax = 262.12_usd,
     .taxableWages = 48000_usd},
    {.name = "WisconsinBonusFromFreshStartWorksAsWeekly",
     .stateName = "Wisconsin",
     .income = "500",
     .frequency = kBonus,
     .exemptions = "2",
     .stateTax = 28.20_usd,
     .taxableWages = 26000_usd},
    // Oklahoma
    // Yearly 24000, capped 21120; taxable 15912, tax 859.58 plus 201.60 above the cap.
    {.name = "OklahomaTable0TwiceAMonthOneDependent1000",
     .stateName = "Oklahoma",
     .income = "1000",
     .frequency = kTwiceAMonth,
     .dependents = 1,
     .stateTax = 44.22_usd,
     .taxableWages = 15912_usd},
    // Deduction 780 raised to 1000; the estimate -202.50 adds to the wages.
    {.name = "OklahomaTable3WeeklyNoDependents100NegativeEstimate",
     .stateName = "Oklahoma",
     .income = "100",
     .frequency = kWeekly,
     .stateTable = 3,
     .stateTax = 0.65_usd,
     .taxableWages = 4402.50_usd},
    // Estimate 0.15 x (21120 - 37500 - 3900) = -3042; taxable 7162, 180.60 plus 1041.60.
    {.name = "OklahomaFifteenDependents",
     .stateName = "Oklahoma",
     .income = "3000",
     .frequency = kMonthly,
     .dependents = 15,
     .stateTax = 101.85_usd,
     .taxableWages = 7162_usd},
    // Deduction 1800; estimate 1215; taxable 8985 in row 7: 332.456 a year.
    {.name = "OklahomaTable8Monthly1000",
     .stateName = "Oklahoma",
     .income = "1000",
     .frequency = kMonthly,
     .stateTable = 8,
     .stateTax = 27.70_usd,
     .taxableWages = 8985_usd},
    {.name = "OklahomaWagesExactlyAtCapHaveNothingAbove",
     .stateName = "Oklahoma",
     .income = "1760",
     .frequency = kMonthly,
     .stateTax = 76.77_usd,
     .taxableWages = 16537_usd},
    // Estimate -82.50; taxable 5082.50 in row 3: 41.65 a year.
    {.name = "OklahomaTable3Monthly500",
     .stateName = "Oklahoma",
     .income = "500",
     .frequency = kMonthly,
     .stateTable = 3,
     .stateTax = 3.47_usd,
     .taxableWages = 5082.50_usd},
    {.name = "OklahomaUnofferedTableCountsAsSingle",
     .stateName = "Oklahoma",
     .income = "1000",
     .frequency = kTwiceAMonth,
     .dependents = 1,
     .stateTable = 5,
     .stateTax = 44.22_usd,
     .taxableWages = 15912_usd},
    // Taxable -1223 in row 1: -6.115 a year, -0.1176 a week, netted against 1.00.
    {.name = "OklahomaNegativeWagesNettedAgainstAdditional",
     .stateName = "Oklahoma",
     .income = "10",
     .frequency = kWeekly,
     .dependents = 2,
     .additional = 1_usd,
     .stateTax = 0.88_usd,
     .taxableWages = -1223_usd},
    {.name = "OklahomaNegativeWagesFloorAtZero",
     .stateName = "Oklahoma",
     .income = "10",
     .frequency = kWeekly,
     .dependents = 2,
     .stateTax = 0_usd,
     .taxableWages = -1223_usd},
    {.name = "OklahomaBonusFromFreshStartWorksAsWeekly",
     .stateName = "Oklahoma",
     .income = "1000",
     .frequency = kBonus,
     .dependents = 1,
     .stateTax = 58.10_usd,
     .taxableWages = 15912_usd},
};

// ValuesIn copies the rows when the suite is instantiated. The prefix makes the registered suite
// Cases/WisconsinOklahoma, which keeps it apart from the plain test below.
INSTANTIATE_TEST_SUITE_P(Cases, WisconsinOklahoma, ::testing::ValuesIn(kCases), StateCaseName);

// A plain TEST may reuse the fixture's name because the parameterized suite is registered with a
// prefix. It derives from testing::Test directly and has no GetParam.
TEST(WisconsinOklahoma, EveryFrequencyAndStatusCalculates) {
    // Counting up relies on the frequency constants being consecutive, with kWeekly lowest and
    // kBonus highest.
    for (std::int16_t frequency = kWeekly; frequency <= kBonus; ++frequency) {
        for (std::int16_t status = 0; status <= 2; ++status) {
            // The trace adds the combination to a failure message, which would otherwise show just
            // the line. It lasts until the end of this loop pass.
            SCOPED_TRACE(::testing::Message()
                         << "Wisconsin frequency " << frequency << " status " << status);
            // RunStateCase hands back the result for the checks here, so the case needs no name
            // and no expected amounts.
            const CalcResult result = RunStateCase({.stateName = "Wisconsin",
                                                    .income = "1000",
                                                    .frequency = frequency,
                                                    .statusOption = status,
                                                    .exemptions = "1"});
            EXPECT_EQ(result.failedSteps, 0);
            // The exemption credit must not use up the tax at this income. Monthly and married,
            // 1000 gives 348 a year, and (348 - 20) / 12 = 27.33 is still above zero.
            EXPECT_GT(result.rec.StateTax, 0_usd);
        }
        // Oklahoma is varied by stateTable where Wisconsin is varied by statusOption, hence a
        // second inner loop. A number such as 5 would add nothing, as it is treated like table 0.
        for (const std::int16_t table : {0, 3, 8}) {
            SCOPED_TRACE(::testing::Message()
                         << "Oklahoma frequency " << frequency << " table " << table);
            const CalcResult result = RunStateCase({.stateName = "Oklahoma",
                                                    .income = "1000",
                                                    .frequency = frequency,
                                                    .dependents = 1,
                                                    .stateTable = table});
            EXPECT_EQ(result.failedSteps, 0);
            // Zero is also what the floor gives for negative wages, so a positive tax shows that
            // the wages stayed above the deductions.
            EXPECT_GT(result.rec.StateTax, 0_usd);
        }
    }
}

}  // namespace
}  // namespace qm
