#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/one_shot.h"
#include "states/state_framework.h"

namespace qm {
namespace {

struct NyCase {
    const char* name;
    std::int16_t frequency = kWeekly;
    std::int16_t statusOption = 1;  // 0 Married, 1 Single, 2 Married Claiming Single
    const char* exemptions = "0";
    const char* income = "0";
    Currency additional;
    Currency tax;
    std::optional<Currency> standardDeduction;
    std::optional<Currency> taxableWages;
};

CalcRequest NewYorkRequest(const NyCase& c) {
    CalcRequest r;
    r.worksheet.income = c.income;
    r.worksheet.exemptions = c.exemptions;
    r.worksheet.stateCode = StateCodeOf("New York").value();
    r.frequency = c.frequency;
    r.statusOption = c.statusOption;
    r.stateAdditional = c.additional;
    return r;
}

class NewYorkWithholding : public ::testing::TestWithParam<NyCase> {};

TEST_P(NewYorkWithholding, GivesTheTableTax) {
    const NyCase& c = GetParam();
    const CalcResult result = CalculateOnce(NewYorkRequest(c));
    EXPECT_EQ(result.failedSteps, 0);
    EXPECT_EQ(result.rec.StateTax, c.tax);
    if (c.standardDeduction) EXPECT_EQ(result.rec.StateExemptionAmount, *c.standardDeduction);
    if (c.taxableWages) EXPECT_EQ(result.work.StateTaxableWages, *c.taxableWages);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NewYorkWithholding,
    ::testing::Values(NyCase{.name = "SingleWeeklyJustBelowFirstBound",
                             .income = "288.14",
                             .tax = 6.16_usd,
                             .standardDeduction = 134.15_usd,
                             .taxableWages = 153.99_usd},
                      NyCase{.name = "SingleWeeklyOnFirstBoundMovesToRow2",
                             .income = "288.15",
                             .tax = 6.15_usd,
                             .taxableWages = 154_usd},
                      NyCase{.name = "MarriedMonthlyTwoExemptionsRow5",
                             .frequency = kMonthly,
                             .statusOption = 0,
                             .exemptions = "2",
                             .income = "3000",
                             .tax = 118.31_usd,
                             .standardDeduction = 622.90_usd,
                             .taxableWages = 2210.50_usd},
                      // Single weekly, no exemptions: the income less 134.15 is the taxable wage.
                      NyCase{.name = "WeeklyTaxable2885OnBoundMovesToRow8ViaGross3019_15",
                             .income = "3019.15",
                             .tax = 203.92_usd,
                             .taxableWages = 2885_usd},
                      NyCase{.name = "WeeklyTaxable2884_99StaysInRow7ViaGross3019_14",
                             .income = "3019.14",
                             .tax = 203.93_usd,
                             .taxableWages = 2884.99_usd},
                      NyCase{.name = "MarriedClaimingSingleTakesSingleDeduction",
                             .statusOption = 2,
                             .income = "288.15",
                             .tax = 6.15_usd,
                             .standardDeduction = 134.15_usd},
                      NyCase{.name = "MarriedTwiceAMonthOneExemptionRow4",
                             .frequency = kTwiceAMonth,
                             .statusOption = 0,
                             .exemptions = "1",
                             .income = "1000",
                             .tax = 29.52_usd,
                             .standardDeduction = 311.45_usd,
                             .taxableWages = 646.90_usd},
                      NyCase{.name = "SingleEveryTwoWeeksOnFirstBoundMovesToRow2",
                             .frequency = kEveryTwoWeeks,
                             .income = "576.30",
                             .tax = 12.31_usd,
                             .standardDeduction = 268.30_usd,
                             .taxableWages = 308_usd},
                      NyCase{.name = "BonusAtFreshStartUsesWeeklyRows",
                             .frequency = kBonus,
                             .income = "288.15",
                             .tax = 6.15_usd,
                             .standardDeduction = 134.15_usd},
                      NyCase{.name = "NegativeWagesNettedAgainstAdditional",
                             .income = "100",
                             .additional = 2_usd,
                             .tax = 0.63_usd,
                             .taxableWages = -34.15_usd},
                      NyCase{.name = "NegativeWagesBeyondAdditionalFloorAtZero",
                             .income = "100",
                             .additional = 1_usd,
                             .tax = 0_usd}),
    [](const ::testing::TestParamInfo<NyCase>& info) { return std::string(info.param.name); });

TEST(NewYorkDependents, ExemptionCountOverwritesStateDependents) {
    CalcRequest r = NewYorkRequest({.name = "", .exemptions = "3", .income = "500"});
    r.stateDependents = 7;
    EXPECT_EQ(CalculateOnce(r).rec.StateDependents, 3);
}

TEST(NewYorkConformity, PreTaxComesOffOnlyWhenAnsweredY) {
    CalcRequest r = NewYorkRequest({.name = "", .income = "338.15"});
    r.worksheet.preTax = "50";
    r.staPreTax = "Y";
    EXPECT_EQ(CalculateOnce(r).rec.StateTax, 6.15_usd);  // taxable 154.00
    r.staPreTax.reset();
    EXPECT_EQ(CalculateOnce(r).rec.StateTax, 8.40_usd);  // taxable 204.00
}

TEST(NewYorkAllFrequencies, EveryFrequencyAndStatusWithholds) {
    for (std::int16_t frequency = kWeekly; frequency <= kBonus; ++frequency) {
        for (std::int16_t status = 0; status <= 2; ++status) {
            SCOPED_TRACE("frequency " + std::to_string(frequency) + " status " +
                         std::to_string(status));
            const CalcResult result = CalculateOnce(NewYorkRequest({.name = "",
                                                                    .frequency = frequency,
                                                                    .statusOption = status,
                                                                    .exemptions = "1",
                                                                    .income = "1000"}));
            EXPECT_EQ(result.failedSteps, 0);
            EXPECT_GT(result.rec.StateTax, Currency{});
        }
    }
}

}  // namespace
}  // namespace qm
