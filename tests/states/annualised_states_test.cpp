/*
 * Checks the withholding of seven states against fixed amounts, from pay and settings to the tax
 * for one pay period. Outside Louisiana the path is the same: pay is multiplied up to a year,
 * deductions and exemptions come off, the yearly tax is worked out and then divided by the number
 * of periods. Where rounding happens, and when an additional amount joins, differs by state, and
 * the rows pin both. A separate test checks the list of Mississippi personal exemptions, from
 * which several rows take the figure they enter as the additional amount.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "calc/one_shot.h"
#include "states/state_procedures.h"
#include "support/state_case.h"

namespace qm {
namespace {

// Federal withholding comes off at its yearly value. For weekly pay of 500: 500 x 52 = 26000, less
// 48.61 x 52 = 2527.72, less the 2000 standard deduction and the 1500 exemption, gives 19972.28.
// The standard deduction is 20% of yearly pay until it reaches its cap, so at 10 a week it is 104.
// A negative tax is kept until the additional amount is added: -0.4169 + 1.00 gives 0.58.
constexpr int kAlabama = 1;
// The single rows lose 1300 a year: 275 x 12 - 1300 = 2000, which still bears no tax. The credit,
// 100 for each dependent, comes off the yearly tax before the division and may push it below zero.
// With three dependents on 300 a month, -24.225 + 30.00 = 5.775, taken as 5.78; flooring at zero
// before the addition would give 30.00 instead.
constexpr int kDelaware = 7;
// Yearly federal withholding is deducted here too: 3000 x 12 = 36000, less 268.05 x 12 = 3216.60,
// less 3600 of exemptions, gives 29183.40. The tax for the period is put into whole dollars first
// and the additional amount is added after that, so -1.9367 becomes -2 and 5.00 leaves 3.00. The
// credit depends on the exemption count: 20 for one, 80 for three, none for sixteen.
constexpr int kIowa = 14;
constexpr int kLouisiana = 17;
// Each exemption takes off 2150 a year. Four of them on 1050 a month leave 12600 - 8600 = 4000,
// taxed at exactly 40 and so not withheld; 1051 a month leaves 4012, taxed at 40.24, and 3 is
// withheld. Rounding comes before the additional amount: 18 + 2.50 = 20.50, where rounding the sum
// would lose the cents.
constexpr int kMaine = 18;
// Each exemption takes off 2700 a year, so 1335 x 26 = 34710 less 16200 lands exactly on 18510. A
// wage equal to a row's bound belongs to the lower row. Options 0 and 2 get the same weekly pay
// and exemption, yet the yearly tax is 3096 under one and 3481.20 under the other.
constexpr int kMinnesota = 22;
// The additional amount reduces the yearly wages and must not be added to the tax: 400 x 52 =
// 20800, less 6000, less a 2300 standard deduction, gives 12500. Were it added as in the other
// states, the result would grow by thousands. The tax is in whole dollars with ties to even, so
// 12.50 becomes 12, and negative taxable wages give zero.
constexpr int kMississippi = 23;

// The fixture is empty because each row carries its whole input and outcome. Rows use designated
// initialisers, so their fields must stay in the order StateCase declares them. A row without a
// frequency is calculated as weekly, as the divisions by 52 show.
class AnnualisedWithholding : public ::testing::TestWithParam<StateCase> {};

// Pay is given as text, with fractions of a cent where a bound or tie needs them: 490.375 x 52 =
// 25499.50, less ten Maine exemptions of 2150, is 3999.50, just under the 4000 case.
TEST_P(AnnualisedWithholding, Computes) {
    ExpectStateCase(GetParam());
}

// The taxable wages are yearly for every state here but Louisiana.
const StateCase kAnnualisedStatesCases[] = {
    // Alabama. Seven federal exemptions keep monthly federal withholding at 0 on 2000.00.
    {.name = "AlabamaSingleFullExemptionMonthly2000NoFederal_SevenExemptions",
     .state = kAlabama,
     .income = "2000",
     .frequency = kMonthly,
     .statusOption = 0,
     .exemptions = "7",
     .stateTable = 1,
     .stateTax = 82.08_usd,  // 985 / 12 = 82.0833
     .federalTax = 0_usd,
     .exemptionAmount = 1500_usd,
     .taxableWages = 20500_usd},
    {.name = "AlabamaStatusOfAnotherStateCountsAsFirstOption",
     .state = kAlabama,
     .income = "2000",
     .frequency = kMonthly,
     .statusOption = 0,
     .exemptions = "7",
     .stateTable = 0,
     .stateTax = 82.08_usd,
     .exemptionAmount = 1500_usd},
    {.name = "AlabamaMarriedBothSpousesOneDependent",
     .state = kAlabama,
     .income = "2000",
     .frequency = kMonthly,
     .statusOption = 0,
     .exemptions = "7",
     .dependents = 1,
     .stateTable = 3,
     .stateTax = 62.92_usd,  // 24000 - 4000 - 3000 - 300 = 16700; 755 / 12 = 62.9167
     .exemptionAmount = 3000_usd,
     .taxableWages = 16700_usd},
    {.name = "AlabamaFederalWithholdingComesOffYearly",
     .state = kAlabama,
     .income = "500",
     .statusOption = 0,
     .exemptions = "1",
     .stateTable = 1,
     .stateTax = 18.43_usd,  // 958.614 / 52 = 18.4349
     .federalTax = 48.61_usd,
     .taxableWages = 19972.28_usd},
    {.name = "AlabamaStandardDeductionTieRoundsToEvenDollar",
     .state = kAlabama,
     .income = "48.125",
     .statusOption = 0,
     .stateTable = 2,
     .stateTax = 1.35_usd,  // 10 + 4% x 1502.50 = 70.10; / 52 = 1.348
     .taxableWages = 2002.50_usd},
    // 2502.50 less 20% = 500.50, taken as 500
    {.name = "AlabamaNegativeTaxNettedAgainstAdditional",
     .state = kAlabama,
     .income = "10",
     .statusOption = 0,
     .stateTable = 1,
     .additional = 1_usd,
     .stateTax = 0.58_usd,  // 520 - 104 - 1500 = -1084; x 2% = -21.68; / 52 = -0.4169
     .taxableWages = -1084_usd},
    // Delaware.
    {.name = "DelawareSingleWeeklyTwoDependents",
     .state = kDelaware,
     .income = "1000",
     .statusOption = 0,
     .dependents = 2,
     .stateTable = 0,
     .stateTax = 53.34_usd,  // 2773.80 / 52 = 53.3423
     .exemptionAmount = 200_usd,
     .taxableWages = 50700_usd},
    {.name = "DelawareYearlyWagesExactly2000AfterDeduction",
     .state = kDelaware,
     .income = "275",
     .frequency = kMonthly,
     .statusOption = 0,
     .stateTable = 0,
     .stateTax = 0_usd,
     .taxableWages = 2000_usd},
    {.name = "DelawareMarriedFilingSeparatelyEveryTwoWeeks",
     .state = kDelaware,
     .income = "1500",
     .frequency = kEveryTwoWeeks,
     .statusOption = 0,
     .stateTable = 6,
     .stateTax = 81.20_usd,  // 38200: 2111.30 / 26 = 81.2038
     .taxableWages = 38200_usd},
    {.name = "DelawareOtherStatusTakesNoStandardDeduction",
     .state = kDelaware,
     .income = "1000",
     .frequency = kMonthly,
     .statusOption = 0,
     .stateTable = 9,
     .stateTax = 37.63_usd,  // 451.50 / 12 = 37.625
     .taxableWages = 12000_usd},
    {.name = "DelawareCreditAboveTaxNettedAgainstAdditional",
     .state = kDelaware,
     .income = "300",
     .frequency = kMonthly,
     .statusOption = 0,
     .dependents = 3,
     .stateTable = 0,
     .additional = 30_usd,
     .stateTax = 5.78_usd},
    // (9.30 - 300) / 12 = -24.225, plus 30.00
    // Iowa. A pre-tax amount the state does not deduct brings federal withholding to 50.00.
    {.name = "IowaWeeklyOneExemption500Federal50_SinglePreTax6375",
     .state = kIowa,
     .income = "500",
     .statusOption = 1,
     .exemptions = "1",
     .preTax = "63.75",
     .stateTax = 22_usd,  // 1127.46 / 52 = 21.6819
     .federalTax = 50_usd,
     .exemptionAmount = 1500_usd,
     .taxableWages = 21900_usd},
    {.name = "IowaMonthlyThreeExemptionsCredit80",
     .state = kIowa,
     .income = "3000",
     .frequency = kMonthly,
     .statusOption = 0,
     .exemptions = "3",
     .stateTax = 135_usd,  // (1694.6317 - 80) / 12 = 134.5526
     .federalTax = 268.05_usd,
     .exemptionAmount = 3600_usd,
     .taxableWages = 29183.40_usd},
    {.name = "IowaSixteenExemptionsGetNoCredit",
     .state = kIowa,
     .income = "5000",
     .frequency = kMonthly,
     .statusOption = 0,
     .exemptions = "16",
     .stateTax = 321_usd,  // 3854.0263 / 12 = 321.1689
     .federalTax = 129.30_usd,
     .exemptionAmount = 3600_usd},
    {.name = "IowaNegativeTaxRoundedToDollarsBeforeAdditional",
     .state = kIowa,
     .income = "50",
     .frequency = kMonthly,
     .statusOption = 0,
     .exemptions = "1",
     .additional = 5_usd,
     .stateTax = 3_usd,  // (-3.24 - 20) / 12 = -1.9367, taken as -2
     .taxableWages = -900_usd},
    // Louisiana.
    {.name = "LouisianaWeeklyNoExemptions",
     .state = kLouisiana,
     .income = "500",
     .statusOption = 0,
     .stateTax = 14.04_usd,  // 10.00 + 4.0385
     .exemptionAmount = 96.1538_usd,
     .taxableWages = 500_usd},
    {.name = "LouisianaTwoExemptionsTwiceAMonthHigherThreshold",
     .state = kLouisiana,
     .income = "2000",
     .frequency = kTwiceAMonth,
     .statusOption = 0,
     .dependents = 1,
     .percent = 2,
     .stateTax = 41.28_usd,  // 31.6867 + 9.5933
     .exemptionAmount = 625_usd,
     .taxableWages = 1584.3334_usd},
    {.name = "LouisianaThreeExemptionsKeepExemptionAsThreshold",
     .state = kLouisiana,
     .income = "2000",
     .frequency = kMonthly,
     .statusOption = 0,
     .percent = 3,
     .stateTax = 17.50_usd,  // second part (875 - 1125) x 1% is negative
     .exemptionAmount = 1125_usd,
     .taxableWages = 875_usd},
    {.name = "LouisianaSecondPartBelowThresholdIsZero",
     .state = kLouisiana,
     .income = "150",
     .statusOption = 0,
     .percent = 1,
     .stateTax = 1.27_usd,  // 63.4625 x 2%
     .exemptionAmount = 96.1538_usd,
     .taxableWages = 63.4625_usd},
    // Maine. Whole dollars, and nothing for a yearly tax of 40 or less.
    {.name = "MaineSingleYearlyExactly18500TopRowTieToEven",
     .state = kMaine,
     .income = "1900",
     .frequency = kMonthly,
     .statusOption = 1,
     .exemptions = "2",
     .stateTax = 70_usd,  // 846 / 12 = 70.50
     .taxableWages = 18500_usd},
    {.name = "MaineYearlyTax3999IsNotWithheld",
     .state = kMaine,
     .income = "490.375",
     .statusOption = 1,
     .exemptions = "10",
     .stateTax = 0_usd,
     .taxableWages = 3999.50_usd},
    {.name = "MaineYearlyTaxExactly40IsNotWithheld",
     .state = kMaine,
     .income = "1050",
     .frequency = kMonthly,
     .statusOption = 1,
     .exemptions = "4",
     .stateTax = 0_usd,
     .taxableWages = 4000_usd},
    {.name = "MaineYearlyTaxAbove40IsWithheld",
     .state = kMaine,
     .income = "1051",
     .frequency = kMonthly,
     .statusOption = 1,
     .exemptions = "4",
     .stateTax = 3_usd},
    // 40.24 / 12 = 3.3533
    {.name = "MaineMarriedWeeklyWithAdditional",
     .state = kMaine,
     .income = "600",
     .statusOption = 0,
     .exemptions = "2",
     .additional = 2.5_usd,
     .stateTax = 20.50_usd,  // 931.50 / 52 = 17.9135, taken as 18
     .taxableWages = 26900_usd},
    // Minnesota.
    {.name = "MinnesotaSingleYearlyExactly1550",
     .state = kMinnesota,
     .income = "475",
     .frequency = kEveryTwoWeeks,
     .statusOption = 1,
     .exemptions = "4",
     .stateTax = 0_usd,
     .exemptionAmount = 10800_usd,
     .taxableWages = 1550_usd},
    {.name = "MinnesotaSingleYearlyExactly18510StaysInLowerRow",
     .state = kMinnesota,
     .income = "1335",
     .frequency = kEveryTwoWeeks,
     .statusOption = 1,
     .exemptions = "6",
     .stateTax = 39.14_usd,  // 1017.60 / 26 = 39.1385
     .taxableWages = 18510_usd},
    {.name = "MinnesotaMarriedWeeklyOneExemption",
     .state = kMinnesota,
     .income = "1000",
     .statusOption = 0,
     .exemptions = "1",
     .stateTax = 59.54_usd,  // 3096 / 52 = 59.5385
     .exemptionAmount = 2700_usd,
     .taxableWages = 49300_usd},
    {.name = "MinnesotaMarriedClaimingSingleUsesSingleTable",
     .state = kMinnesota,
     .income = "1000",
     .statusOption = 2,
     .exemptions = "1",
     .stateTax = 66.95_usd},
    // 3481.20 / 52 = 66.9462
    // Mississippi. The additional amount is the yearly personal exemption.
    {.name = "MississippiSingleWeekly400",
     .state = kMississippi,
     .income = "400",
     .statusOption = 0,
     .stateTable = 0,
     .additional = 6000_usd,
     .stateTax = 9_usd,  // 475 / 52 = 9.1346
     .exemptionAmount = 0_usd,
     .taxableWages = 12500_usd},
    {.name = "MississippiSpouseNotEmployedTwoDependents",
     .state = kMississippi,
     .income = "3000",
     .frequency = kMonthly,
     .statusOption = 0,
     .dependents = 2,
     .stateTable = 7,
     .additional = 10000_usd,
     .stateTax = 66_usd,  // 790 / 12 = 65.8333
     .exemptionAmount = 3000_usd,
     .taxableWages = 18800_usd},
    {.name = "MississippiSpouseEmployedPartOfExemption",
     .state = kMississippi,
     .income = "1000",
     .frequency = kEveryTwoWeeks,
     .statusOption = 0,
     .stateTable = 8,
     .additional = 5000_usd,
     .stateTax = 31_usd,  // 795 / 26 = 30.5769
     .taxableWages = 18900_usd},
    {.name = "MississippiHeadOfFamily",
     .state = kMississippi,
     .income = "500",
     .statusOption = 0,
     .stateTable = 9,
     .additional = 9500_usd,
     .stateTax = 10_usd,  // 505 / 52 = 9.7115
     .taxableWages = 13100_usd},
    {.name = "MississippiStatusOfAnotherStateCountsAsSingle",
     .state = kMississippi,
     .income = "400",
     .statusOption = 0,
     .stateTable = 3,
     .additional = 6000_usd,
     .stateTax = 9_usd,
     .taxableWages = 12500_usd},
    {.name = "MississippiYearlyExactly5000TieToEven",
     .state = kMississippi,
     .income = "1000",
     .frequency = kMonthly,
     .statusOption = 0,
     .stateTable = 0,
     .additional = 4700_usd,
     .stateTax = 12_usd,  // 150 / 12 = 12.50
     .taxableWages = 5000_usd},
    {.name = "MississippiYearlyExactly10000",
     .state = kMississippi,
     .income = "1500",
     .frequency = kMonthly,
     .statusOption = 0,
     .stateTable = 0,
     .additional = 5700_usd,
     .stateTax = 29_usd,  // 350 / 12 = 29.1667
     .taxableWages = 10000_usd},
    {.name = "MississippiWholeWageRateBelow5000",
     .state = kMississippi,
     .income = "1000",
     .frequency = kMonthly,
     .statusOption = 0,
     .stateTable = 0,
     .additional = 5700_usd,
     .stateTax = 10_usd,  // 3% x 4000 = 120; / 12 = 10
     .taxableWages = 4000_usd},
    {.name = "MississippiExemptionAbovePayGivesZeroNotTheExemption",
     .state = kMississippi,
     .income = "100",
     .statusOption = 0,
     .stateTable = 0,
     .additional = 6000_usd,
     .stateTax = 0_usd,
     .taxableWages = -3100_usd},
    {.name = "MississippiConformityPreTaxComesOffWages",
     .state = kMississippi,
     .income = "500",
     .statusOption = 0,
     .stateTable = 0,
     .additional = 6000_usd,
     .preTax = "100",
     .staPreTax = "Y",
     .stateTax = 9_usd,
     .taxableWages = 12500_usd},
};

// The row's name becomes part of the test name, so it must be unique in the table and hold only
// letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Cases, AnnualisedWithholding, ::testing::ValuesIn(kAnnualisedStatesCases),
                         StateCaseName);

// The personal exemption each Mississippi status puts into the additional amount; a couple both
// employed enter their own part.
TEST(MississippiPersonalExemption, ByStatus) {
    // The order matters, since the entries are compared by position. An empty amount differs from
    // 0: it means that the status has no fixed figure to offer.
    const std::pair<StateStatus, std::optional<Currency>> expected[] = {
        {StateStatus::Single, 6000_usd},
        {StateStatus::SpouseNotEmployed, 10000_usd},
        {StateStatus::SpouseEmployed, std::nullopt},
        {StateStatus::HeadOfHousehold, 9500_usd},
    };
    const auto exemptions = MississippiPersonalExemptions();
    // This has to be an assertion that ends the test, because the loop below indexes expected by
    // the size of the other list and would run past its end if that list were longer.
    ASSERT_EQ(exemptions.size(), std::size(expected));
    for (std::size_t i = 0; i < exemptions.size(); ++i) {
        EXPECT_EQ(exemptions[i].status, expected[i].first) << i;
        EXPECT_EQ(exemptions[i].amount, expected[i].second) << i;
    }
}

}  // namespace
}  // namespace qm
