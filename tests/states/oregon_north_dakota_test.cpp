#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/one_shot.h"
#include "states/state_framework.h"

namespace qm {
namespace {

struct FedBasedCase {
    const char* name;
    const char* state;
    std::int16_t frequency = kWeekly;
    std::int16_t statusOption = 0;  // 0 Married, 1 Single, 2 Married Claiming Single
    const char* exemptions = "0";
    const char* income = "0";
    // Lowers the federal tax only: without the "staPreTax" answer it stays in state wages.
    const char* preTax = "";
    Currency additional;
    // The federal withholding the row is built on, checked first.
    Currency federalTax;
    Currency tax;
    std::optional<Currency> federalDeduction;
    std::optional<Currency> taxableWages;
};

CalcRequest RequestFor(const FedBasedCase& c) {
    CalcRequest r;
    r.worksheet.income = c.income;
    r.worksheet.exemptions = c.exemptions;
    r.worksheet.preTax = c.preTax;
    r.worksheet.stateCode = StateCodeOf(c.state).value_or(-1);
    r.frequency = c.frequency;
    r.statusOption = c.statusOption;
    r.stateAdditional = c.additional;
    return r;
}

class FederalBasedWithholding : public ::testing::TestWithParam<FedBasedCase> {};

TEST_P(FederalBasedWithholding, GivesTheStateTax) {
    const FedBasedCase& c = GetParam();
    const CalcResult result = CalculateOnce(RequestFor(c));
    EXPECT_EQ(result.failedSteps, 0);
    ASSERT_EQ(result.rec.FederalTax, c.federalTax);
    EXPECT_EQ(result.rec.StateTax, c.tax);
    if (c.federalDeduction) EXPECT_EQ(result.rec.StateExemptionAmount, *c.federalDeduction);
    if (c.taxableWages) EXPECT_EQ(result.work.StateTaxableWages, *c.taxableWages);
}

INSTANTIATE_TEST_SUITE_P(Cases, FederalBasedWithholding,
                         ::testing::Values(
                             // North Dakota
                             FedBasedCase{.name = "NdFederal100ViaSingleWeekly624_50",
                                          .state = "North Dakota",
                                          .statusOption = 1,
                                          .income = "624.50",
                                          .federalTax = 100_usd,
                                          .tax = 14_usd},
                             FedBasedCase{.name = "NdNoFederalTaxLeavesAdditional",
                                          .state = "North Dakota",
                                          .income = "40",
                                          .additional = 5_usd,
                                          .federalTax = 0_usd,
                                          .tax = 5_usd},
                             FedBasedCase{.name = "NdShareRoundsToCents",
                                          .state = "North Dakota",
                                          .frequency = kMonthly,
                                          .exemptions = "2",
                                          .income = "5000",
                                          .federalTax = 686.82_usd,
                                          .tax = 96.15_usd},
                             FedBasedCase{.name = "NdBonusTakesShareOfFlatFederal",
                                          .state = "North Dakota",
                                          .frequency = kBonus,
                                          .income = "1000",
                                          .federalTax = 280_usd,
                                          .tax = 39.20_usd},
                             // Oregon
                             FedBasedCase{.name = "OrMarriedWeeklyFederal40ViaPreTax5_49",
                                          .state = "Oregon",
                                          .exemptions = "2",
                                          .income = "500",
                                          .preTax = "5.49",
                                          .federalTax = 40_usd,
                                          .tax = 25.80_usd,
                                          .federalDeduction = 80_usd,
                                          .taxableWages = 420_usd},
                             FedBasedCase{.name = "OrWeeklyNoExemptionsDeductsNoFederalTax",
                                          .state = "Oregon",
                                          .income = "500",
                                          .federalTax = 56.40_usd,
                                          .tax = 36.50_usd,
                                          .federalDeduction = 0_usd,
                                          .taxableWages = 500_usd},
                             FedBasedCase{.name = "OrMonthlyFederal300CappedOnceNotPerExemption",
                                          .state = "Oregon",
                                          .frequency = kMonthly,
                                          .exemptions = "2",
                                          .income = "2988",
                                          .federalTax = 300_usd,
                                          .tax = 192.95_usd,
                                          .federalDeduction = 250_usd,
                                          .taxableWages = 2738_usd},
                             FedBasedCase{.name = "OrTwiceAMonthFederalAboveCap",
                                          .state = "Oregon",
                                          .frequency = kTwiceAMonth,
                                          .statusOption = 1,
                                          .exemptions = "1",
                                          .income = "2000",
                                          .federalTax = 366.27_usd,
                                          .tax = 156.53_usd,
                                          .federalDeduction = 125_usd,
                                          .taxableWages = 1875_usd},
                             FedBasedCase{.name = "OrEveryTwoWeeksFederalBelowCapTimesExemptions",
                                          .state = "Oregon",
                                          .frequency = kEveryTwoWeeks,
                                          .exemptions = "3",
                                          .income = "1000",
                                          .federalTax = 66.07_usd,
                                          .tax = 43.66_usd,
                                          .federalDeduction = 198.21_usd,
                                          .taxableWages = 801.79_usd},
                             FedBasedCase{.name = "OrSingleTwoExemptionsUsesSingleTable",
                                          .state = "Oregon",
                                          .statusOption = 1,
                                          .exemptions = "2",
                                          .income = "100",
                                          .federalTax = 0_usd,
                                          .tax = 2.03_usd},
                             FedBasedCase{
                                 .name = "OrSingleThreeExemptionsUsesMarriedTableCreditNetted",
                                 .state = "Oregon",
                                 .statusOption = 1,
                                 .exemptions = "3",
                                 .income = "100",
                                 .additional = 5_usd,
                                 .federalTax = 0_usd,
                                 .tax = 2.90_usd,
                                 .taxableWages = 100_usd},
                             FedBasedCase{.name = "OrCreditBeyondAdditionalFloorsAtZero",
                                          .state = "Oregon",
                                          .statusOption = 1,
                                          .exemptions = "3",
                                          .income = "100",
                                          .additional = 2_usd,
                                          .federalTax = 0_usd,
                                          .tax = 0_usd},
                             FedBasedCase{.name = "OrMarriedWeeklyWage55OnBoundNoTaxNoCredit",
                                          .state = "Oregon",
                                          .exemptions = "1",
                                          .income = "55",
                                          .additional = 2_usd,
                                          .federalTax = 0_usd,
                                          .tax = 2_usd},
                             FedBasedCase{.name = "OrMarriedWeeklyWage55_01TakesRow2WithCredit",
                                          .state = "Oregon",
                                          .exemptions = "1",
                                          .income = "55.01",
                                          .additional = 2_usd,
                                          .federalTax = 0_usd,
                                          .tax = 0.25_usd},
                             FedBasedCase{.name = "OrMarriedWeeklyWage250OnBoundStaysInRow2",
                                          .state = "Oregon",
                                          .income = "250",
                                          .federalTax = 18.90_usd,
                                          .tax = 13.65_usd}),
                         [](const ::testing::TestParamInfo<FedBasedCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(OregonConformity, State401kAnsweredYReducesStateWages) {
    CalcRequest r =
        RequestFor({.name = "", .state = "Oregon", .income = "500", .federalTax = {}, .tax = {}});
    r.worksheet.rate401k = "10";
    r.sta401 = "Y";
    const CalcResult result = CalculateOnce(r);
    EXPECT_EQ(result.work.StateTaxableWages, 450_usd);
    EXPECT_EQ(result.rec.StateTax, 32_usd);
}

TEST(NorthDakotaConformity, AnswersDoNotMatter) {
    // Federal withholding on 542.05 single weekly wages is 76.91.
    CalcRequest r = RequestFor({.name = "",
                                .state = "North Dakota",
                                .statusOption = 1,
                                .income = "624.50",
                                .preTax = "20",
                                .federalTax = {},
                                .tax = {}});
    r.worksheet.rate401k = "10";
    EXPECT_EQ(CalculateOnce(r).rec.StateTax, 10.77_usd);
    r.sta401 = "Y";
    r.staPreTax = "Y";
    EXPECT_EQ(CalculateOnce(r).rec.StateTax, 10.77_usd);
}

TEST(OregonNorthDakotaAllFrequencies, EveryFrequencyAndStatusWithholds) {
    for (const char* state : {"Oregon", "North Dakota"}) {
        for (std::int16_t frequency = kWeekly; frequency <= kBonus; ++frequency) {
            for (std::int16_t status = 0; status <= 2; ++status) {
                SCOPED_TRACE(std::string(state) + " frequency " + std::to_string(frequency) +
                             " status " + std::to_string(status));
                CalcRequest r;
                r.worksheet.income = "1000";
                r.worksheet.exemptions = "1";
                r.worksheet.stateCode = StateCodeOf(state).value();
                r.frequency = frequency;
                r.statusOption = status;
                const CalcResult result = CalculateOnce(r);
                EXPECT_EQ(result.failedSteps, 0);
                EXPECT_GT(result.rec.StateTax, Currency{});
            }
        }
    }
}

}  // namespace
}  // namespace qm
