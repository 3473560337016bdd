#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/one_shot.h"
#include "states/state_framework.h"

namespace qm {
namespace {

struct Case {
    const char* name;
    const char* state;
    std::int16_t frequency = kWeekly;
    const char* exemptions = "0";
    const char* income = "0";
    std::int16_t stateTable = 0;
    Currency additional;
    Currency tax;
    std::optional<Currency> exemptionAmount;
    std::optional<Currency> taxableWages;
};

CalcRequest RequestFor(const Case& c) {
    CalcRequest r;
    r.worksheet.income = c.income;
    r.worksheet.exemptions = c.exemptions;
    r.worksheet.stateCode = StateCodeOf(c.state).value_or(-1);
    r.frequency = c.frequency;
    r.statusOption = 1;
    r.stateTable = c.stateTable;
    r.stateAdditional = c.additional;
    return r;
}

class WvOhioDcWithholding : public ::testing::TestWithParam<Case> {};

TEST_P(WvOhioDcWithholding, GivesTheTableTax) {
    const Case& c = GetParam();
    const CalcResult result = CalculateOnce(RequestFor(c));
    EXPECT_EQ(result.failedSteps, 0);
    EXPECT_EQ(result.rec.StateTax, c.tax);
    if (c.exemptionAmount) EXPECT_EQ(result.rec.StateExemptionAmount, *c.exemptionAmount);
    if (c.taxableWages) EXPECT_EQ(result.work.StateTaxableWages, *c.taxableWages);
}

// With no exemptions the income is the state taxable wage.
INSTANTIATE_TEST_SUITE_P(
    Cases, WvOhioDcWithholding,
    ::testing::Values(
        // West Virginia
        Case{.name = "WvWeeklyWage192OnBoundStaysInRow1",
             .state = "West Virginia",
             .income = "192",
             .tax = 5.76_usd},
        Case{.name = "WvWeeklyWage1154OnBoundStaysInRow4",
             .state = "West Virginia",
             .income = "1154",
             .tax = 53.38_usd},
        Case{.name = "WvWeeklyWage1200TakesTopRow",
             .state = "West Virginia",
             .income = "1200",
             .tax = 56.37_usd},
        Case{.name = "WvWeeklyTwoExemptionsComeOffWages",
             .state = "West Virginia",
             .exemptions = "2",
             .income = "500",
             .tax = 15.00_usd,
             .exemptionAmount = 76.92_usd,
             .taxableWages = 423.08_usd},
        Case{.name = "WvTwiceAMonthWage417OnBoundStaysInRow1",
             .state = "West Virginia",
             .frequency = kTwiceAMonth,
             .income = "417",
             .tax = 12.51_usd},
        Case{.name = "WvEveryTwoWeeksWage2308OnBoundStaysInRow4",
             .state = "West Virginia",
             .frequency = kEveryTwoWeeks,
             .income = "2308",
             .tax = 106.75_usd},
        Case{.name = "WvMonthlyWage5000IsTwiceTheHalfMonthBound",
             .state = "West Virginia",
             .frequency = kMonthly,
             .income = "5000",
             .tax = 231.24_usd},
        Case{.name = "WvMonthlyWage6000TakesDoubledTopRow",
             .state = "West Virginia",
             .frequency = kMonthly,
             .income = "6000",
             .tax = 296.24_usd},
        Case{.name = "WvMonthlyOneExemption",
             .state = "West Virginia",
             .frequency = kMonthly,
             .exemptions = "1",
             .income = "1000",
             .tax = 25.00_usd,
             .exemptionAmount = 166.67_usd,
             .taxableWages = 833.33_usd},
        Case{.name = "WvBonusAtFreshStartUsesWeeklyTable",
             .state = "West Virginia",
             .frequency = kBonus,
             .income = "192",
             .tax = 5.76_usd},
        Case{.name = "WvNegativeWagesNettedAgainstAdditional",
             .state = "West Virginia",
             .exemptions = "3",
             .income = "100",
             .additional = 1_usd,
             .tax = 0.54_usd,
             .taxableWages = -15.38_usd},
        Case{.name = "WvNegativeWagesBeyondAdditionalFloorAtZero",
             .state = "West Virginia",
             .exemptions = "3",
             .income = "100",
             .additional = 0.40_usd,
             .tax = 0_usd},
        // Ohio
        Case{.name = "OhioWeeklyWage96_15OnBoundStaysInRow1",
             .state = "Ohio",
             .income = "96.15",
             .tax = 0.78_usd},
        Case{.name = "OhioWeeklyWage2000TakesTopRow",
             .state = "Ohio",
             .income = "2000",
             .tax = 102.50_usd},
        // Row 3 starts from its own base of 10.10: 10.10 + 0.0323 x 58.34.
        Case{.name = "OhioMonthlyTwoExemptionsRow3",
             .state = "Ohio",
             .frequency = kMonthly,
             .exemptions = "2",
             .income = "1000",
             .tax = 11.98_usd,
             .exemptionAmount = 108.34_usd,
             .taxableWages = 891.66_usd},
        Case{.name = "OhioEveryTwoWeeksWage1538_40OnBoundStaysInRow5",
             .state = "Ohio",
             .frequency = kEveryTwoWeeks,
             .income = "1538.40",
             .tax = 55.91_usd},
        Case{.name = "OhioEveryTwoWeeksThreeExemptionsOf25",
             .state = "Ohio",
             .frequency = kEveryTwoWeeks,
             .exemptions = "3",
             .income = "500",
             .tax = 5.96_usd,
             .exemptionAmount = 75_usd,
             .taxableWages = 425_usd},
        Case{.name = "OhioTwiceAMonthOneExemptionRow5",
             .state = "Ohio",
             .frequency = kTwiceAMonth,
             .exemptions = "1",
             .income = "1000",
             .tax = 26.95_usd,
             .exemptionAmount = 27.08_usd,
             .taxableWages = 972.92_usd},
        Case{.name = "OhioNegativeWagesNettedAgainstAdditional",
             .state = "Ohio",
             .exemptions = "4",
             .income = "10",
             .additional = 1_usd,
             .tax = 0.68_usd,
             .taxableWages = -40_usd},
        // District of Columbia
        Case{.name = "DcWeeklyWage38_46OnBoundUntaxedStatus0",
             .state = "Dist of Columbia",
             .income = "38.46",
             .tax = 0_usd},
        Case{.name = "DcWeeklyWage38_46OnBoundUntaxedStatus3",
             .state = "Dist of Columbia",
             .income = "38.46",
             .stateTable = 3,
             .tax = 0_usd},
        // The separate-filer table ends its untaxed row at 19.23, so 38.46 is taxed in row 2.
        Case{.name = "DcWeeklyWage38_46TaxedForSeparateFiler",
             .state = "Dist of Columbia",
             .income = "38.46",
             .stateTable = 6,
             .tax = 1.15_usd},
        Case{.name = "DcWeeklyWage100Status0",
             .state = "Dist of Columbia",
             .income = "100",
             .tax = 3.69_usd},
        Case{.name = "DcWeeklyWage100Status3",
             .state = "Dist of Columbia",
             .income = "100",
             .stateTable = 3,
             .tax = 3.69_usd},
        Case{.name = "DcWeeklyWage100SeparateFiler",
             .state = "Dist of Columbia",
             .income = "100",
             .stateTable = 6,
             .tax = 4.85_usd},
        Case{.name = "DcStatusOfAnotherStateCountsAsSingle",
             .state = "Dist of Columbia",
             .income = "100",
             .stateTable = 9,
             .tax = 3.69_usd},
        Case{.name = "DcWeeklyOneExemptionTopRow",
             .state = "Dist of Columbia",
             .exemptions = "1",
             .income = "500",
             .tax = 33.07_usd,
             .exemptionAmount = 26.35_usd,
             .taxableWages = 473.65_usd},
        Case{.name = "DcMonthlyWage166_66OnBoundUntaxed",
             .state = "Dist of Columbia",
             .frequency = kMonthly,
             .income = "166.66",
             .tax = 0_usd},
        Case{.name = "DcMonthlyWage1666_67OnBoundStaysInRow3",
             .state = "Dist of Columbia",
             .frequency = kMonthly,
             .income = "1666.67",
             .tax = 106.67_usd},
        Case{.name = "DcTwiceAMonthWage416_67OnBoundStaysInRow2",
             .state = "Dist of Columbia",
             .frequency = kTwiceAMonth,
             .income = "416.67",
             .tax = 20.00_usd},
        Case{.name = "DcEveryTwoWeeksSeparateFilerTopRow",
             .state = "Dist of Columbia",
             .frequency = kEveryTwoWeeks,
             .income = "1000",
             .stateTable = 6,
             .tax = 73.46_usd},
        Case{.name = "DcUntaxedRowStillGetsAdditional",
             .state = "Dist of Columbia",
             .income = "30",
             .additional = 2.50_usd,
             .tax = 2.50_usd}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(WvOhioDcConformity, Only401kAnsweredYReducesStateWages) {
    CalcRequest r;
    r.worksheet.income = "500";
    r.worksheet.rate401k = "10";
    r.worksheet.stateCode = StateCodeOf("West Virginia").value();
    r.sta401 = "Y";
    // 450.00 of state wages.
    EXPECT_EQ(CalculateOnce(r).rec.StateTax, 16.08_usd);
    r.sta401 = "y";
    // 500.00 of state wages, in row 3: 17.32 + 0.045 x 19 = 18.175.
    EXPECT_EQ(CalculateOnce(r).rec.StateTax, 18.18_usd);
}

TEST(WvOhioDcConformity, PreTaxAnsweredYComesOffBeforeOhioExemptions) {
    CalcRequest r;
    r.worksheet.income = "1000";
    r.worksheet.preTax = "100";
    r.worksheet.exemptions = "2";
    r.frequency = kMonthly;
    r.worksheet.stateCode = StateCodeOf("Ohio").value();
    r.staPreTax = "Y";
    const CalcResult result = CalculateOnce(r);
    EXPECT_EQ(result.work.StateTaxableWages, 791.66_usd);
    EXPECT_EQ(result.rec.StateExemptionAmount, 108.34_usd);
    EXPECT_EQ(result.rec.StateTax, 9.43_usd);
}

TEST(WvOhioDcAllFrequencies, EveryFrequencyAndStatusWithholds) {
    for (const char* state : {"West Virginia", "Ohio", "Dist of Columbia"}) {
        for (std::int16_t frequency = kWeekly; frequency <= kBonus; ++frequency) {
            for (std::int16_t status = 0; status <= 2; ++status) {
                for (std::int16_t table : {0, 3, 6}) {
                    SCOPED_TRACE(std::string(state) + " frequency " + std::to_string(frequency) +
                                 " status " + std::to_string(status) + " table " +
                                 std::to_string(table));
                    CalcRequest r;
                    r.worksheet.income = "1000";
                    r.worksheet.exemptions = "1";
                    r.worksheet.stateCode = StateCodeOf(state).value();
                    r.frequency = frequency;
                    r.statusOption = status;
                    r.stateTable = table;
                    const CalcResult result = CalculateOnce(r);
                    EXPECT_EQ(result.failedSteps, 0);
                    EXPECT_GT(result.rec.StateTax, Currency{});
                }
            }
        }
    }
}

}  // namespace
}  // namespace qm
