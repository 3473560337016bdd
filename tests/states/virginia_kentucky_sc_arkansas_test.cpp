/*
 * Checks four states that work on yearly amounts: the wage of one check is scaled to a year,
 * deductions come off, the bracket table gives a yearly tax, and that is divided back to the pay
 * period before the additional amount is added. Table rows reach a shared helper through a
 * parameterised fixture, and their taxable wages and exemption amounts are yearly figures.
 * Separate tests cover the exemption count South Carolina writes to the record and, without any
 * state, the bracket lookup when rows carry their own bound rule.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>

#include "calc/one_shot.h"
#include "core/brackets.h"
#include "support/state_case.h"

namespace qm {
namespace {

// The Virginia rows show the yearly path: 500 a week is 26000 a year, and taking off 2500, plus
// 800 for one exemption, leaves 22700. Taxable wages may go below zero and stay so: 10 a week
// gives 520 - 2500 = -1980. The negative tax is first set against the additional amount, and the
// floor at zero comes last.
class YearlyBracketStates : public ::testing::TestWithParam<StateCase> {};

// Exemptions act in different places. In Kentucky one is a credit of 20 a year against the tax, so
// even five leave taxable wages at 4000, which is 387.50 × 12 = 4650 less 650. In South Carolina
// one takes 1900 from yearly wages, and claiming at least one also brings the 10% deduction; with
// none, 100 every two weeks stays at 2600.
TEST_P(YearlyBracketStates, WithholdsTheTaxOfItsTable) {
    // Virginia rounds the period's tax to whole dollars, ties to even, and then adds the
    // additional amount: 0.50 becomes 0 and 3.00 remains, where rounding the sum 3.50 would give
    // 4. The other three states keep cents, so 115.4375 becomes 115.44.
    ExpectStateCase(GetParam());
}

constexpr std::int16_t kTwice = kTwiceAMonth;
constexpr std::int16_t kBiweekly = kEveryTwoWeeks;

// These states do not look at the federal status.
const StateCase kVirginiaKentuckyScArkansasCases[] = {
    // Virginia
    {.name = "VirginiaWeeklyOneExemption500",
     .stateName = "Virginia",
     .income = "500",
     .frequency = kWeekly,
     .exemptions = "1",
     .stateTax = 20_usd,
     .taxableWages = 22700_usd},
    {.name = "VirginiaMonthly458_33JustUnderRow1BoundRoundsUpToFive",
     .stateName = "Virginia",
     .income = "458.33",
     .frequency = kMonthly,
     .stateTax = 5_usd,
     .taxableWages = 2999.96_usd},
    // 1300 a year: tax 26, 0.50 a week, which goes to the even dollar 0.
    {.name = "VirginiaHalfDollarTieGoesDownToEvenBeforeAdditional",
     .stateName = "Virginia",
     .income = "150",
     .frequency = kWeekly,
     .exemptions = "5",
     .additional = 3_usd,
     .stateTax = 3_usd,
     .taxableWages = 1300_usd},
    // 3600 a year: tax 78, 1.50 a week, which goes to the even dollar 2.
    {.name = "VirginiaHalfDollarTieGoesUpToEven",
     .stateName = "Virginia",
     .income = "225",
     .frequency = kWeekly,
     .exemptions = "7",
     .stateTax = 2_usd,
     .taxableWages = 3600_usd},
    {.name = "VirginiaWagesExactlyOnRow3Bound17000",
     .stateName = "Virginia",
     .income = "375",
     .frequency = kWeekly,
     .stateTax = 14_usd,
     .taxableWages = 17000_usd},
    // -1980 a year gives -39.60, -0.7615 a week, -1 in whole dollars, netted against 5.
    {.name = "VirginiaNegativeTaxNettedAgainstAdditional",
     .stateName = "Virginia",
     .income = "10",
     .frequency = kWeekly,
     .additional = 5_usd,
     .stateTax = 4_usd,
     .taxableWages = -1980_usd},
    {.name = "VirginiaNegativeTaxFloorsAtZero",
     .stateName = "Virginia",
     .income = "10",
     .frequency = kWeekly,
     .stateTax = 0_usd,
     .taxableWages = -1980_usd},
    {.name = "VirginiaPreTaxAmountLowersWagesWhenStateAllowsIt",
     .stateName = "Virginia",
     .income = "600",
     .frequency = kWeekly,
     .exemptions = "1",
     .preTax = "100",
     .staPreTax = "Y",
     .stateTax = 20_usd,
     .taxableWages = 22700_usd},
    {.name = "VirginiaPreTaxAmountStaysInWagesOtherwise",
     .stateName = "Virginia",
     .income = "600",
     .frequency = kWeekly,
     .exemptions = "1",
     .preTax = "100",
     .stateTax = 26_usd,
     .taxableWages = 27900_usd},
    // 57,492.2837 a week: whole dollars even far above what 16 bits hold.
    {.name = "VirginiaVeryLargeTaxIsStillWholeDollars",
     .stateName = "Virginia",
     .income = "1000000",
     .frequency = kWeekly,
     .stateTax = 57492_usd,
     .taxableWages = 51997500_usd},
    {.name = "VirginiaBonusFromFreshStartWorksAsWeekly",
     .stateName = "Virginia",
     .income = "500",
     .frequency = kBonus,
     .exemptions = "1",
     .stateTax = 20_usd,
     .taxableWages = 22700_usd},
    // Kentucky
    {.name = "KentuckyTwiceAMonthTwoExemptions250",
     .stateName = "Kentucky",
     .income = "250",
     .frequency = kTwice,
     .exemptions = "2",
     .stateTax = 4.48_usd,
     .taxableWages = 5350_usd},
    {.name = "KentuckyWagesExactlyOnRow2Bound4000",
     .stateName = "Kentucky",
     .income = "387.50",
     .frequency = kMonthly,
     .stateTax = 7.50_usd,
     .taxableWages = 4000_usd},
    {.name = "KentuckyTopRowWeekly500",
     .stateName = "Kentucky",
     .income = "500",
     .frequency = kWeekly,
     .stateTax = 25.40_usd,
     .taxableWages = 25350_usd},
    // (90 - 100) / 12 = -0.8333, netted against 1.00.
    {.name = "KentuckyCreditsBeyondTaxNettedAgainstAdditional",
     .stateName = "Kentucky",
     .income = "387.50",
     .frequency = kMonthly,
     .exemptions = "5",
     .additional = 1_usd,
     .stateTax = 0.17_usd,
     .taxableWages = 4000_usd},
    {.name = "KentuckyCreditsBeyondTaxFloorAtZero",
     .stateName = "Kentucky",
     .income = "387.50",
     .frequency = kMonthly,
     .exemptions = "5",
     .stateTax = 0_usd,
     .taxableWages = 4000_usd},
    // South Carolina
    {.name = "SouthCarolinaEveryTwoWeeksNoExemptions100HasNoDeductions",
     .stateName = "South Carolina",
     .income = "100",
     .frequency = kBiweekly,
     .stateTax = 2.23_usd,
     .exemptionAmount = 0_usd,
     .taxableWages = 2600_usd},
    // Yearly 30000: deduction 3000 capped to 2125, exemptions 3800, tax 1385.25, 115.4375 a month.
    {.name = "SouthCarolinaTwoExemptionsYearly30000DeductionCapped",
     .stateName = "South Carolina",
     .income = "2500",
     .frequency = kMonthly,
     .exemptions = "2",
     .stateTax = 115.44_usd,
     .exemptionAmount = 3800_usd,
     .taxableWages = 24075_usd},
    // Yearly 25025 less 2125 and 20900 leaves exactly 2000, which row 2 takes: 40 a year.
    {.name = "SouthCarolinaWagesExactlyOnRow2Bound2000",
     .stateName = "South Carolina",
     .income = "481.25",
     .frequency = kWeekly,
     .exemptions = "11",
     .stateTax = 0.77_usd,
     .exemptionAmount = 20900_usd,
     .taxableWages = 2000_usd},
    // Yearly 15600: deduction 1560, below the cap; 549.80 a year.
    {.name = "SouthCarolinaDeductionBelowCapIsTenPercent",
     .stateName = "South Carolina",
     .income = "300",
     .frequency = kWeekly,
     .exemptions = "1",
     .stateTax = 10.57_usd,
     .exemptionAmount = 1900_usd,
     .taxableWages = 12140_usd},
    // -23820 a year: -476.40, -9.1615 a week, netted against 10.00.
    {.name = "SouthCarolinaExemptionsBeyondWagesNettedAgainstAdditional",
     .stateName = "South Carolina",
     .income = "100",
     .frequency = kWeekly,
     .exemptions = "15",
     .additional = 10_usd,
     .stateTax = 0.84_usd,
     .exemptionAmount = 28500_usd,
     .taxableWages = -23820_usd},
    // Arkansas
    {.name = "ArkansasTable3MonthlyTwoExemptions2000",
     .stateName = "Arkansas",
     .income = "2000",
     .frequency = kMonthly,
     .exemptions = "2",
     .stateTable = 3,
     .stateTax = 75.67_usd,
     .exemptionAmount = 1000_usd,
     .taxableWages = 23000_usd},
    {.name = "ArkansasTable1CapsAt1000WithCredit20",
     .stateName = "Arkansas",
     .income = "2000",
     .frequency = kMonthly,
     .exemptions = "1",
     .stateTable = 1,
     .stateTax = 77.83_usd,
     .exemptionAmount = 1000_usd,
     .taxableWages = 23000_usd},
    {.name = "ArkansasTable2OnlySixPerExemption",
     .stateName = "Arkansas",
     .income = "2000",
     .frequency = kMonthly,
     .exemptions = "2",
     .stateTable = 2,
     .stateTax = 84_usd,
     .exemptionAmount = 0_usd,
     .taxableWages = 24000_usd},
    {.name = "ArkansasTable4CapsAt500WithCredit20",
     .stateName = "Arkansas",
     .income = "2000",
     .frequency = kMonthly,
     .stateTable = 4,
     .stateTax = 80.83_usd,
     .exemptionAmount = 500_usd,
     .taxableWages = 23500_usd},
    {.name = "ArkansasTable5OnlySixPerExemption",
     .stateName = "Arkansas",
     .income = "2000",
     .frequency = kMonthly,
     .exemptions = "2",
     .stateTable = 5,
     .stateTax = 84_usd,
     .exemptionAmount = 0_usd,
     .taxableWages = 24000_usd},
    {.name = "ArkansasUnofferedTable0TakesTenPercentUncappedNoCredit",
     .stateName = "Arkansas",
     .income = "2000",
     .frequency = kMonthly,
     .exemptions = "2",
     .stateTax = 72_usd,
     .exemptionAmount = 2400_usd,
     .taxableWages = 21600_usd},
    {.name = "ArkansasWagesExactlyOnRow1Bound3000",
     .stateName = "Arkansas",
     .income = "250",
     .frequency = kMonthly,
     .stateTable = 2,
     .stateTax = 2.50_usd,
     .exemptionAmount = 0_usd,
     .taxableWages = 3000_usd},
    {.name = "ArkansasTopRowWeekly1000",
     .stateName = "Arkansas",
     .income = "1000",
     .frequency = kWeekly,
     .stateTable = 1,
     .stateTax = 55.38_usd,
     .exemptionAmount = 1000_usd,
     .taxableWages = 51000_usd},
    // 12 - 90 = -78 a year, -6.50 a month, netted against 10.00.
    {.name = "ArkansasCreditsBeyondTaxNettedAgainstAdditional",
     .stateName = "Arkansas",
     .income = "100",
     .frequency = kMonthly,
     .exemptions = "15",
     .stateTable = 2,
     .additional = 10_usd,
     .stateTax = 3.50_usd,
     .exemptionAmount = 0_usd,
     .taxableWages = 1200_usd},
    {.name = "ArkansasBonusFromFreshStartWorksAsWeekly",
     .stateName = "Arkansas",
     .income = "250",
     .frequency = kBonus,
     .stateTable = 2,
     .stateTax = 7.50_usd,
     .exemptionAmount = 0_usd,
     .taxableWages = 13000_usd},
};

// In the Arkansas rows stateTable picks the deduction and the credit. At 24000 a year, tables 1
// and 3 deduct 1000, table 4 deducts 500, tables 2 and 5 nothing, and a row that sets no table the
// full 10%, 2400. An exemption is worth 6 a year off the tax: under table 2 with two of them, 1020
// - 12 = 1008 a year, or 84.00 a month. A bonus is scaled by 52 like a weekly check, so 250 gives
// 13000.
INSTANTIATE_TEST_SUITE_P(Cases, YearlyBracketStates,
                         ::testing::ValuesIn(kVirginiaKentuckyScArkansasCases), StateCaseName);

// The exemptions box decides, not the dependents sent with the request: the record comes back with
// 2, and 2 × 1900 = 3800 is the exemption amount. Counting the 7 would give 13300.
TEST(SouthCarolina, DependentsBecomeTheExemptionCount) {
    CalcRequest request = StateRequest({.stateName = "South Carolina",
                                        .income = "2500",
                                        .frequency = kMonthly,
                                        .exemptions = "2"});
    // The number must differ from the exemptions above, as equal counts could not show which of
    // them was used.
    request.stateDependents = 7;
    const CalcResult result = CalculateOnce(request);
    EXPECT_EQ(result.rec.StateDependents, 2);
    EXPECT_EQ(result.rec.StateExemptionAmount, 3800_usd);
}

// A row that places its own lower bound, as the Kentucky and South Carolina tables need.
struct OwnBoundRow {
    Currency lower;
    // Decides who gets an amount equal to lower: AtLeastLessThan gives it to this row, OverNotOver
    // leaves it with the row before.
    BoundRule lowerRule;
};

// With BoundRule::PerRow the lookup goes by the lowerRule of the row whose bound is tested; with
// another rule it applies that one to the whole table and the field has no effect. The amounts lie
// on a bound or 0.0001 off it, because the two rules differ only at equality.
TEST(MixedBounds, EachRowPlacesItsOwnLowerBound) {
    // The middle row has the opposite rule to the last, so a lookup that used one rule for both
    // bounds would fail at 2000 or at 4000.
    constexpr std::array<OwnBoundRow, 3> rows{{
        {0_usd, BoundRule::OverNotOver},
        {2000_usd, BoundRule::AtLeastLessThan},
        {4000_usd, BoundRule::OverNotOver},
    }};
    // The span refers to rows without copying it, so rows has to outlive the lookups, as it does
    // here.
    const std::span<const OwnBoundRow> table(rows);
    // Just below the bound is still the first row; indexes count from zero.
    EXPECT_EQ(FindBracketIndex(table, 1999.9999_usd, BoundRule::PerRow), 0u);
    // The middle row takes amounts of at least 2000, so the bound itself enters it.
    EXPECT_EQ(FindBracketIndex(table, 2000_usd, BoundRule::PerRow), 1u);
    // The last row wants more than 4000, so equality stays in the middle row, the reverse of what
    // happens at 2000.
    EXPECT_EQ(FindBracketIndex(table, 4000_usd, BoundRule::PerRow), 1u);
    EXPECT_EQ(FindBracketIndex(table, 4000.0001_usd, BoundRule::PerRow), 2u);
    // The table-wide rules still apply to every row alike.
    EXPECT_EQ(FindBracketIndex(table, 2000_usd, BoundRule::OverNotOver), 0u);
    // The last row's own rule left 4000 in row 1 under PerRow; the rule passed for the whole table
    // overrides it and gives row 2.
    EXPECT_EQ(FindBracketIndex(table, 4000_usd, BoundRule::AtLeastLessThan), 2u);
}

}  // namespace
}  // namespace qm
