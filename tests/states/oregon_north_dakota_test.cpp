/*
 * Checks the withholding of two states that build on the federal tax: North Dakota takes a share
 * of it, while Oregon deducts it from wages. Table rows go as parameters through the fixture to a
 * shared helper. The separate tests build a request by hand to set a 401(k) rate and the state's
 * conformity answers, then read the tax from the record and taxable wages from the work area.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "calc/one_shot.h"
#include "support/state_case.h"

namespace qm {
namespace {

class FederalBasedWithholding : public ::testing::TestWithParam<StateCase> {};

// In the North Dakota rows the tax is 14% of the federal tax, rounded to cents, plus the
// additional amount: 686.82 gives 96.1548, so 96.15.
TEST_P(FederalBasedWithholding, GivesTheStateTax) {
    // Oregon rows multiply the federal tax by the exemptions claimed: 40 × 2 takes 80 from 500. A
    // federal tax above the period's cap is replaced by the cap, taken once, so 300 a month with
    // two exemptions deducts 250, not 500. The cap does not limit the product: every two weeks it
    // is 3000 / 26 = 115.38, yet 66.07 × 3 = 198.21 is deducted in full.
    ExpectStateCase(GetParam());
}

// The federal tax is the withholding each row is built on; the pre-tax amount lowers it and,
// without the "staPreTax" answer, stays in state wages. The exemption amount is the federal
// deduction.
const StateCase kOregonNorthDakotaCases[] = {
    // North Dakota
    {.name = "NdFederal100ViaSingleWeekly624_50",
     .stateName = "North Dakota",
     .income = "624.50",
     .statusOption = 1,
     .stateTax = 14_usd,
     .federalTax = 100_usd},
    {.name = "NdNoFederalTaxLeavesAdditional",
     .stateName = "North Dakota",
     .income = "40",
     .statusOption = 0,
     .additional = 5_usd,
     .stateTax = 5_usd,
     .federalTax = 0_usd},
    {.name = "NdShareRoundsToCents",
     .stateName = "North Dakota",
     .income = "5000",
     .frequency = kMonthly,
     .statusOption = 0,
     .exemptions = "2",
     .stateTax = 96.15_usd,
     .federalTax = 686.82_usd},
    {.name = "NdBonusTakesShareOfFlatFederal",
     .stateName = "North Dakota",
     .income = "1000",
     .frequency = kBonus,
     .statusOption = 0,
     .stateTax = 39.20_usd,
     .federalTax = 280_usd},
    // Oregon
    {.name = "OrMarriedWeeklyFederal40ViaPreTax5_49",
     .stateName = "Oregon",
     .income = "500",
     .statusOption = 0,
     .exemptions = "2",
     .preTax = "5.49",
     .stateTax = 25.80_usd,
     .federalTax = 40_usd,
     .exemptionAmount = 80_usd,
     .taxableWages = 420_usd},
    {.name = "OrWeeklyNoExemptionsDeductsNoFederalTax",
     .stateName = "Oregon",
     .income = "500",
     .statusOption = 0,
     .stateTax = 36.50_usd,
     .federalTax = 56.40_usd,
     .exemptionAmount = 0_usd,
     .taxableWages = 500_usd},
    {.name = "OrMonthlyFederal300CappedOnceNotPerExemption",
     .stateName = "Oregon",
     .income = "2988",
     .frequency = kMonthly,
     .statusOption = 0,
     .exemptions = "2",
     .stateTax = 192.95_usd,
     .federalTax = 300_usd,
     .exemptionAmount = 250_usd,
     .taxableWages = 2738_usd},
    {.name = "OrTwiceAMonthFederalAboveCap",
     .stateName = "Oregon",
     .income = "2000",
     .frequency = kTwiceAMonth,
     .statusOption = 1,
     .exemptions = "1",
     .stateTax = 156.53_usd,
     .federalTax = 366.27_usd,
     .exemptionAmount = 125_usd,
     .taxableWages = 1875_usd},
    {.name = "OrEveryTwoWeeksFederalBelowCapTimesExemptions",
     .stateName = "Oregon",
     .income = "1000",
     .frequency = kEveryTwoWeeks,
     .statusOption = 0,
     .exemptions = "3",
     .stateTax = 43.66_usd,
     .federalTax = 66.07_usd,
     .exemptionAmount = 198.21_usd,
     .taxableWages = 801.79_usd},
    {.name = "OrSingleTwoExemptionsUsesSingleTable",
     .stateName = "Oregon",
     .income = "100",
     .statusOption = 1,
     .exemptions = "2",
     .stateTax = 2.03_usd,
     .federalTax = 0_usd},
    {.name = "OrSingleThreeExemptionsUsesMarriedTableCreditNetted",
     .stateName = "Oregon",
     .income = "100",
     .statusOption = 1,
     .exemptions = "3",
     .additional = 5_usd,
     .stateTax = 2.90_usd,
     .federalTax = 0_usd,
     .taxableWages = 100_usd},
    {.name = "OrCreditBeyondAdditionalFloorsAtZero",
     .stateName = "Oregon",
     .income = "100",
     .statusOption = 1,
     .exemptions = "3",
     .additional = 2_usd,
     .stateTax = 0_usd,
     .federalTax = 0_usd},
    {.name = "OrMarriedWeeklyWage55OnBoundNoTaxNoCredit",
     .stateName = "Oregon",
     .income = "55",
     .statusOption = 0,
     .exemptions = "1",
     .additional = 2_usd,
     .stateTax = 2_usd,
     .federalTax = 0_usd},
    {.name = "OrMarriedWeeklyWage55_01TakesRow2WithCredit",
     .stateName = "Oregon",
     .income = "55.01",
     .statusOption = 0,
     .exemptions = "1",
     .additional = 2_usd,
     .stateTax = 0.25_usd,
     .federalTax = 0_usd},
    {.name = "OrMarriedWeeklyWage250OnBoundStaysInRow2",
     .stateName = "Oregon",
     .income = "250",
     .statusOption = 0,
     .stateTax = 13.65_usd,
     .federalTax = 18.90_usd},
};

// Oregon's credit starts once the wage is over the first bound: at 55 the additional 2.00 comes
// back whole, while 55.01 brings a net credit of 1.75 and leaves 0.25.
INSTANTIATE_TEST_SUITE_P(Cases, FederalBasedWithholding,
                         ::testing::ValuesIn(kOregonNorthDakotaCases), StateCaseName);

// The 401(k) share is 10% of 500, and the "Y" answer lets those 50 lower state wages to 450. No
// exemptions are claimed, so no federal tax is deducted as well. The table row for 500 gives
// 36.50; 50 less at 9% gives 32.00.
TEST(OregonConformity, State401kAnsweredYReducesStateWages) {
    CalcRequest r = StateRequest({.stateName = "Oregon", .income = "500", .statusOption = 0});
    r.worksheet.rate401k = "10";
    r.sta401 = "Y";
    const CalcResult result = CalculateOnce(r);
    EXPECT_EQ(result.work.StateTaxableWages, 450_usd);
    EXPECT_EQ(result.rec.StateTax, 32_usd);
}

// The federal tax is already lowered by the 401(k) share and the pre-tax amount, whatever the
// state answers: 624.50 - 62.45 - 20 = 542.05. Then 14% of 76.91 is 10.7674, so 10.77.
TEST(NorthDakotaConformity, AnswersDoNotMatter) {
    // Federal withholding on 542.05 single weekly wages is 76.91.
    CalcRequest r = StateRequest({.stateName = "North Dakota", .income = "624.50", .preTax = "20"});
    r.worksheet.rate401k = "10";
    EXPECT_EQ(CalculateOnce(r).rec.StateTax, 10.77_usd);
    // The same request runs again with just the two answers added, so a different tax could come
    // from nothing else in it.
    r.sta401 = "Y";
    r.staPreTax = "Y";
    EXPECT_EQ(CalculateOnce(r).rec.StateTax, 10.77_usd);
}

}  // namespace
}  // namespace qm
