/*
 * Checks West Virginia, Ohio and District of Columbia withholding against hand-worked dollar
 * amounts. The case table feeds one parameterized test, which hands each row to ExpectStateCase; a
 * new wage, pay frequency or status needs just a new row. Two plain tests build a CalcRequest
 * themselves, because they set the sta401 and staPreTax answers that no row of the table sets.
 * They run it through CalculateOnce and compare fields of the result. The tests share nothing but
 * the constant table, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "calc/one_shot.h"
#include "states/state_framework.h"
#include "support/state_case.h"

namespace qm {
namespace {

// The fixture adds no state or set-up of its own. It exists to give the suite its name and to
// carry one StateCase to the test body through GetParam.
class WvOhioDcWithholding : public ::testing::TestWithParam<StateCase> {};

// The amounts can be reworked by hand from neighbouring rows. For District of Columbia at 100 a
// week, the untaxed row ends at 38.46 and 0.06 x (100 - 38.46) = 3.69. For the separate filer it
// ends at 19.23, so 0.06 x 80.77 = 4.85.
TEST_P(WvOhioDcWithholding, GivesTheTableTax) {
    // Negative wages are carried into the tax and meet the additional amount before the floor at
    // zero. West Virginia with 100 of income and three exemptions of 38.46 leaves -15.38, and 0.03
    // x -15.38 = -0.46. An additional 1.00 therefore yields 0.54, while 0.40 would end below zero
    // and yields 0.
    ExpectStateCase(GetParam());
}

// With no exemptions the income is the state taxable wage.
const StateCase kWestVirginiaOhioDcCases[] = {
    // West Virginia
    {.name = "WvWeeklyWage192OnBoundStaysInRow1",
     .stateName = "West Virginia",
     .income = "192",
     .stateTax = 5.76_usd},
    {.name = "WvWeeklyWage1154OnBoundStaysInRow4",
     .stateName = "West Virginia",
     .income = "1154",
     .stateTax = 53.38_usd},
    {.name = "WvWeeklyWage1200TakesTopRow",
     .stateName = "West Virginia",
     .income = "1200",
     .stateTax = 56.37_usd},
    {.name = "WvWeeklyTwoExemptionsComeOffWages",
     .stateName = "West Virginia",
     .income = "500",
     .exemptions = "2",
     .stateTax = 15.00_usd,
     .exemptionAmount = 76.92_usd,
     .taxableWages = 423.08_usd},
    {.name = "WvTwiceAMonthWage417OnBoundStaysInRow1",
     .stateName = "West Virginia",
     .income = "417",
     .frequency = kTwiceAMonth,
     .stateTax = 12.51_usd},
    {.name = "WvEveryTwoWeeksWage2308OnBoundStaysInRow4",
     .stateName = "West Virginia",
     .income = "2308",
     .frequency = kEveryTwoWeeks,
     .stateTax = 106.75_usd},
    {.name = "WvMonthlyWage5000IsTwiceTheHalfMonthBound",
     .stateName = "West Virginia",
     .income = "5000",
     .frequency = kMonthly,
     .stateTax = 231.24_usd},
    {.name = "WvMonthlyWage6000TakesDoubledTopRow",
     .stateName = "West Virginia",
     .income = "6000",
     .frequency = kMonthly,
     .stateTax = 296.24_usd},
    {.name = "WvMonthlyOneExemption",
     .stateName = "West Virginia",
     .income = "1000",
     .frequency = kMonthly,
     .exemptions = "1",
     .stateTax = 25.00_usd,
     .exemptionAmount = 166.67_usd,
     .taxableWages = 833.33_usd},
    {.name = "WvBonusAtFreshStartUsesWeeklyTable",
     .stateName = "West Virginia",
     .income = "192",
     .frequency = kBonus,
     .stateTax = 5.76_usd},
    {.name = "WvNegativeWagesNettedAgainstAdditional",
     .stateName = "West Virginia",
     .income = "100",
     .exemptions = "3",
     .additional = 1_usd,
     .stateTax = 0.54_usd,
     .taxableWages = -15.38_usd},
    {.name = "WvNegativeWagesBeyondAdditionalFloorAtZero",
     .stateName = "West Virginia",
     .income = "100",
     .exemptions = "3",
     .additional = 0.40_usd,
     .stateTax = 0_usd},
    // Ohio
    {.name = "OhioWeeklyWage96_15OnBoundStaysInRow1",
     .stateName = "Ohio",
     .income = "96.15",
     .stateTax = 0.78_usd},
    {.name = "OhioWeeklyWage2000TakesTopRow",
     .stateName = "Ohio",
     .income = "2000",
     .stateTax = 102.50_usd},
    // Row 3 starts from its own base of 10.10: 10.10 + 0.0323 x 58.34.
    {.name = "OhioMonthlyTwoExemptionsRow3",
     .stateName = "Ohio",
     .income = "1000",
     .frequency = kMonthly,
     .exemptions = "2",
     .stateTax = 11.98_usd,
     .exemptionAmount = 108.34_usd,
     .taxableWages = 891.66_usd},
    {.name = "OhioEveryTwoWeeksWage1538_40OnBoundStaysInRow5",
     .stateName = "Ohio",
     .income = "1538.40",
     .frequency = kEveryTwoWeeks,
     .stateTax = 55.91_usd},
    {.name = "OhioEveryTwoWeeksThreeExemptionsOf25",
     .stateName = "Ohio",
     .income = "500",
     .frequency = kEveryTwoWeeks,
     .exemptions = "3",
     .stateTax = 5.96_usd,
     .exemptionAmount = 75_usd,
     .taxableWages = 425_usd},
    {.name = "OhioTwiceAMonthOneExemptionRow5",
     .stateName = "Ohio",
     .income = "1000",
     .frequency = kTwiceAMonth,
     .exemptions = "1",
     .stateTax = 26.95_usd,
     .exemptionAmount = 27.08_usd,
     .taxableWages = 972.92_usd},
    {.name = "OhioNegativeWagesNettedAgainstAdditional",
     .stateName = "Ohio",
     .income = "10",
     .exemptions = "4",
     .additional = 1_usd,
     .stateTax = 0.68_usd,
     .taxableWages = -40_usd},
    // District of Columbia
    {.name = "DcWeeklyWage38_46OnBoundUntaxedStatus0",
     .stateName = "Dist of Columbia",
     .income = "38.46",
     .stateTax = 0_usd},
    {.name = "DcWeeklyWage38_46OnBoundUntaxedStatus3",
     .stateName = "Dist of Columbia",
     .income = "38.46",
     .stateTable = 3,
     .stateTax = 0_usd},
    // The separate-filer table ends its untaxed row at 19.23, so 38.46 is taxed in row 2.
    {.name = "DcWeeklyWage38_46TaxedForSeparateFiler",
     .stateName = "Dist of Columbia",
     .income = "38.46",
     .stateTable = 6,
     .stateTax = 1.15_usd},
    {.name = "DcWeeklyWage100Status0",
     .stateName = "Dist of Columbia",
     .income = "100",
     .stateTax = 3.69_usd},
    {.name = "DcWeeklyWage100Status3",
     .stateName = "Dist of Columbia",
     .income = "100",
     .stateTable = 3,
     .stateTax = 3.69_usd},
    {.name = "DcWeeklyWage100SeparateFiler",
     .stateName = "Dist of Columbia",
     .income = "100",
     .stateTable = 6,
     .stateTax = 4.85_usd},
    {.name = "DcStatusOfAnotherStateCountsAsSingle",
     .stateName = "Dist of Columbia",
     .income = "100",
     .stateTable = 9,
     .stateTax = 3.69_usd},
    {.name = "DcWeeklyOneExemptionTopRow",
     .stateName = "Dist of Columbia",
     .income = "500",
     .exemptions = "1",
     .stateTax = 33.07_usd,
     .exemptionAmount = 26.35_usd,
     .taxableWages = 473.65_usd},
    {.name = "DcMonthlyWage166_66OnBoundUntaxed",
     .stateName = "Dist of Columbia",
     .income = "166.66",
     .frequency = kMonthly,
     .stateTax = 0_usd},
    {.name = "DcMonthlyWage1666_67OnBoundStaysInRow3",
     .stateName = "Dist of Columbia",
     .income = "1666.67",
     .frequency = kMonthly,
     .stateTax = 106.67_usd},
    {.name = "DcTwiceAMonthWage416_67OnBoundStaysInRow2",
     .stateName = "Dist of Columbia",
     .income = "416.67",
     .frequency = kTwiceAMonth,
     .stateTax = 20.00_usd},
    {.name = "DcEveryTwoWeeksSeparateFilerTopRow",
     .stateName = "Dist of Columbia",
     .income = "1000",
     .frequency = kEveryTwoWeeks,
     .stateTable = 6,
     .stateTax = 73.46_usd},
    {.name = "DcUntaxedRowStillGetsAdditional",
     .stateName = "Dist of Columbia",
     .income = "30",
     .additional = 2.50_usd,
     .stateTax = 2.50_usd},
};

// StateCaseName supplies the test names. GoogleTest needs them to be unique within the suite and
// made of letters, digits and underscores, which is why an amount such as 38.46 appears as 38_46
// in a case name.
INSTANTIATE_TEST_SUITE_P(Cases, WvOhioDcWithholding, ::testing::ValuesIn(kWestVirginiaOhioDcCases),
                         StateCaseName);

// The same request is calculated twice with just the answer changed, so the 2.10 between the two
// taxes comes from the 401(k) amount alone.
TEST(WvOhioDcConformity, Only401kAnsweredYReducesStateWages) {
    CalcRequest r;
    r.worksheet.income = "500";
    // Ten percent of 500 is 50.00, enough to move the wages across a row bound: 450 lies in row 2
    // and 500 in row 3.
    r.worksheet.rate401k = "10";
    r.worksheet.stateCode = StateCodeOf("West Virginia").value();
    // Row 2 goes on from the 5.76 due at 192: 5.76 + 0.04 x (450 - 192) = 16.08.
    r.sta401 = "Y";
    // 450.00 of state wages.
    EXPECT_EQ(CalculateOnce(r).rec.StateTax, 16.08_usd);
    // The answer is case-sensitive: a lower-case y leaves the state wages whole. The expected
    // 18.18 also fixes the rounding, since the exact 18.175 goes up.
    r.sta401 = "y";
    // 500.00 of state wages, in row 3: 17.32 + 0.045 x 19 = 18.175.
    EXPECT_EQ(CalculateOnce(r).rec.StateTax, 18.18_usd);
}

// Both reductions apply together: 1000 - 100 of pre-tax - 108.34 for two monthly exemptions =
// 791.66.
TEST(WvOhioDcConformity, PreTaxAnsweredYComesOffBeforeOhioExemptions) {
    CalcRequest r;
    r.worksheet.income = "1000";
    r.worksheet.preTax = "100";
    r.worksheet.exemptions = "2";
    r.frequency = kMonthly;
    r.worksheet.stateCode = StateCodeOf("Ohio").value();
    r.staPreTax = "Y";
    // One result is kept so that the wages, the exemption and the tax are read from the same run.
    // A failure then shows which stage went wrong.
    const CalcResult result = CalculateOnce(r);
    EXPECT_EQ(result.work.StateTaxableWages, 791.66_usd);
    EXPECT_EQ(result.rec.StateExemptionAmount, 108.34_usd);
    // The pre-tax amount also changes the row. Row 3 starts at 833.32 (891.66 - 58.34 in the
    // monthly table case), so 791.66 is taxed below it.
    EXPECT_EQ(result.rec.StateTax, 9.43_usd);
}

}  // namespace
}  // namespace qm
