/*
 * Checks New York withholding against its rate rows, then two rules about inputs that the table
 * does not cover. The cases select the state by name and not by number, and they run through
 * ExpectStateCase. The remaining tests build a request with StateRequest, change fields on it and
 * pass it to CalculateOnce, which lets them set inputs directly.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "calc/one_shot.h"
#include "support/state_case.h"

namespace qm {
namespace {

class NewYorkWithholding : public ::testing::TestWithParam<StateCase> {};

TEST_P(NewYorkWithholding, GivesTheTableTax) {
    ExpectStateCase(GetParam());
}

const StateCase kNewYorkCases[] = {
    {.name = "SingleWeeklyJustBelowFirstBound",
     .stateName = "New York",
     .income = "288.14",
     .stateTax = 6.16_usd,
     .exemptionAmount = 134.15_usd,
     .taxableWages = 153.99_usd},
    {.name = "SingleWeeklyOnFirstBoundMovesToRow2",
     .stateName = "New York",
     .income = "288.15",
     .stateTax = 6.15_usd,
     .taxableWages = 154_usd},
    {.name = "MarriedMonthlyTwoExemptionsRow5",
     .stateName = "New York",
     .income = "3000",
     .frequency = kMonthly,
     .statusOption = 0,
     .exemptions = "2",
     .stateTax = 118.31_usd,
     .exemptionAmount = 622.90_usd,
     .taxableWages = 2210.50_usd},
    // Single weekly, no exemptions: the income less 134.15 is the taxable wage.
    {.name = "WeeklyTaxable2885OnBoundMovesToRow8ViaGross3019_15",
     .stateName = "New York",
     .income = "3019.15",
     .stateTax = 203.92_usd,
     .taxableWages = 2885_usd},
    {.name = "WeeklyTaxable2884_99StaysInRow7ViaGross3019_14",
     .stateName = "New York",
     .income = "3019.14",
     .stateTax = 203.93_usd,
     .taxableWages = 2884.99_usd},
    {.name = "MarriedClaimingSingleTakesSingleDeduction",
     .stateName = "New York",
     .income = "288.15",
     .statusOption = 2,
     .stateTax = 6.15_usd,
     .exemptionAmount = 134.15_usd},
    {.name = "MarriedTwiceAMonthOneExemptionRow4",
     .stateName = "New York",
     .income = "1000",
     .frequency = kTwiceAMonth,
     .statusOption = 0,
     .exemptions = "1",
     .stateTax = 29.52_usd,
     .exemptionAmount = 311.45_usd,
     .taxableWages = 646.90_usd},
    {.name = "SingleEveryTwoWeeksOnFirstBoundMovesToRow2",
     .stateName = "New York",
     .income = "576.30",
     .frequency = kEveryTwoWeeks,
     .stateTax = 12.31_usd,
     .exemptionAmount = 268.30_usd,
     .taxableWages = 308_usd},
    {.name = "BonusAtFreshStartUsesWeeklyRows",
     .stateName = "New York",
     .income = "288.15",
     .frequency = kBonus,
     .stateTax = 6.15_usd,
     .exemptionAmount = 134.15_usd},
    {.name = "NegativeWagesNettedAgainstAdditional",
     .stateName = "New York",
     .income = "100",
     .additional = 2_usd,
     .stateTax = 0.63_usd,
     .taxableWages = -34.15_usd},
    {.name = "NegativeWagesBeyondAdditionalFloorAtZero",
     .stateName = "New York",
     .income = "100",
     .additional = 1_usd,
     .stateTax = 0_usd},
};

INSTANTIATE_TEST_SUITE_P(Cases, NewYorkWithholding, ::testing::ValuesIn(kNewYorkCases),
                         StateCaseName);

// The two counts differ on purpose: a result of 3 shows that the worksheet's exemptions replace
// the 7 entered as state dependents.
TEST(NewYorkDependents, ExemptionCountOverwritesStateDependents) {
    CalcRequest r = StateRequest({.stateName = "New York", .income = "500", .exemptions = "3"});
    r.stateDependents = 7;
    EXPECT_EQ(CalculateOnce(r).rec.StateDependents, 3);
}

TEST(NewYorkConformity, PreTaxComesOffOnlyWhenAnsweredY) {
    CalcRequest r = StateRequest({.stateName = "New York", .income = "338.15"});
    // The income is chosen so that the deduction lands on a row bound: 338.15 - 50 - 134.15 =
    // 154.00.
    r.worksheet.preTax = "50";
    r.staPreTax = "Y";
    EXPECT_EQ(CalculateOnce(r).rec.StateTax, 6.15_usd);  // taxable 154.00
    // Clears the answer and keeps the rest of the request, so the pre-tax amount is still there
    // but no longer lowers state wages: 338.15 - 134.15 = 204.00.
    r.staPreTax.reset();
    EXPECT_EQ(CalculateOnce(r).rec.StateTax, 8.40_usd);  // taxable 204.00
}

}  // namespace
}  // namespace qm
