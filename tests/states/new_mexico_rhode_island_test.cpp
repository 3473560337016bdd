#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/one_shot.h"

namespace qm {
namespace {

constexpr int kNewMexico = 27;
constexpr int kRhodeIsland = 35;

std::string Fixed(Currency amount) {
    std::string s;
    AppendFixed4(s, amount);
    return s;
}

struct StateCase {
    std::string name;
    int state = kNewMexico;
    std::string income;
    std::int16_t frequency = kWeekly;
    std::int16_t statusOption = 0;  // 0 Married, 1 Single, 2 Married Claiming Single
    std::string exemptions = "0";
    Currency additional;
    std::string rate401k;
    std::optional<std::string> sta401;
    Currency stateTax;
    std::optional<Currency> taxableWages;
    std::optional<Currency> exemptionAmount;
};

void PrintTo(const StateCase& c, std::ostream* os) {
    *os << c.name;
}

CalcResult RunCase(const StateCase& c) {
    CalcRequest r;
    r.worksheet.stateCode = c.state;
    r.worksheet.income = c.income;
    r.worksheet.exemptions = c.exemptions;
    r.worksheet.rate401k = c.rate401k;
    r.frequency = c.frequency;
    r.statusOption = c.statusOption;
    r.stateAdditional = c.additional;
    r.sta401 = c.sta401;
    return CalculateOnce(r);
}

class NewMexicoRhodeIslandWithholding : public ::testing::TestWithParam<StateCase> {};

TEST_P(NewMexicoRhodeIslandWithholding, Computes) {
    const StateCase& c = GetParam();
    const CalcResult result = RunCase(c);
    EXPECT_EQ(Fixed(result.rec.StateTax), Fixed(c.stateTax));
    if (c.taxableWages) {
        EXPECT_EQ(Fixed(result.work.StateTaxableWages), Fixed(*c.taxableWages));
    }
    if (c.exemptionAmount) {
        EXPECT_EQ(Fixed(result.rec.StateExemptionAmount), Fixed(*c.exemptionAmount));
    }
    EXPECT_EQ(result.failedSteps, 0);
}

const StateCase kCases[] = {
    {.name = "NewMexicoMarriedWeeklyOnRow1BoundIsUntaxed",
     .income = "82",
     .stateTax = 0_usd,
     .taxableWages = 82_usd,
     .exemptionAmount = 0_usd},
    {.name = "NewMexicoMarriedWeeklyJustOverRow1Bound", .income = "82.01", .stateTax = 0_usd},
    {.name = "NewMexicoMarriedWeeklyOnRow7BoundStaysInRow7",
     .income = "2005",
     .stateTax = 120.67_usd},
    {.name = "NewMexicoMarriedWeeklyJustOverRow7BoundGoesToRow8",
     .income = "2005.01",
     .stateTax = 120.69_usd},
    {.name = "NewMexicoMarriedWeekly300Row3", .income = "300", .stateTax = 4.67_usd},
    {.name = "NewMexicoMarriedClaimingSingleUsesSingleTable",
     .income = "300",
     .statusOption = 2,
     .stateTax = 8_usd},
    {.name = "NewMexicoMarriedMonthlyTwoExemptions",
     .income = "2000",
     .frequency = kMonthly,
     .exemptions = "2",
     .stateTax = 28.52_usd,
     .taxableWages = 1558.34_usd,
     .exemptionAmount = 441.66_usd},
    // The single twice-a-month bases of rows 3-8 are filled in from the row before:
    // 3.89, 11.22, 21.00, 46.02, 93.38, 169.06.
    {.name = "NewMexicoSingleTwiceAMonthOnRow2Bound",
     .income = "292",
     .frequency = kTwiceAMonth,
     .statusOption = 1,
     .stateTax = 3.89_usd},
    {.name = "NewMexicoSingleTwiceAMonthRow3FilledBase",
     .income = "521",
     .frequency = kTwiceAMonth,
     .statusOption = 1,
     .stateTax = 11.22_usd},
    {.name = "NewMexicoSingleTwiceAMonthRow4FilledBase",
     .income = "700",
     .frequency = kTwiceAMonth,
     .statusOption = 1,
     .stateTax = 19.63_usd},
    {.name = "NewMexicoSingleTwiceAMonthRow5FilledBase",
     .income = "1000",
     .frequency = kTwiceAMonth,
     .statusOption = 1,
     .stateTax = 37.26_usd},
    {.name = "NewMexicoSingleTwiceAMonthRow6FilledBase",
     .income = "1500",
     .frequency = kTwiceAMonth,
     .statusOption = 1,
     .stateTax = 71.15_usd},
    {.name = "NewMexicoSingleTwiceAMonthRow7FilledBase",
     .income = "2000",
     .frequency = kTwiceAMonth,
     .statusOption = 1,
     .stateTax = 108.15_usd},
    {.name = "NewMexicoSingleTwiceAMonthRow8FilledBase",
     .income = "3000",
     .frequency = kTwiceAMonth,
     .statusOption = 1,
     .stateTax = 188.53_usd},
    {.name = "NewMexicoBonusFromFreshStartWithholdsAsWeekly",
     .income = "2005",
     .frequency = kBonus,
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
     .exemptions = "2",
     .stateTax = 193.38_usd,
     .taxableWages = 4558.34_usd,
     .exemptionAmount = 441.66_usd},
    // The row 3 base is not the row 2 tax at the bound, so a wrong side of the bound shows.
    {.name = "RhodeIslandMarriedWeeklyOnRow2BoundStaysInRow2",
     .state = kRhodeIsland,
     .income = "874",
     .stateTax = 30.75_usd},
    {.name = "RhodeIslandMarriedWeeklyJustOverRow2BoundGoesToRow3",
     .state = kRhodeIsland,
     .income = "874.01",
     .stateTax = 30.94_usd},
    {.name = "RhodeIslandConforming401kAndOneExemption",
     .state = kRhodeIsland,
     .income = "600",
     .statusOption = 1,
     .exemptions = "1",
     .rate401k = "10",
     .sta401 = "Y",
     .stateTax = 17.96_usd,
     .taxableWages = 489.04_usd,
     .exemptionAmount = 50.96_usd},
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
     .stateTax = 30.75_usd},
};

INSTANTIATE_TEST_SUITE_P(Cases, NewMexicoRhodeIslandWithholding, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

TEST(NewMexicoRhodeIslandWithholding, EveryFrequencyAndStatusCompletes) {
    for (const int state : {kNewMexico, kRhodeIsland}) {
        for (std::int16_t frequency = kWeekly; frequency <= kBonus; ++frequency) {
            for (std::int16_t status = 0; status <= 2; ++status) {
                SCOPED_TRACE(testing::Message() << "state " << state << " frequency " << frequency
                                                << " status " << status);
                const CalcResult result = RunCase({.state = state,
                                                   .income = "3000",
                                                   .frequency = frequency,
                                                   .statusOption = status,
                                                   .exemptions = "2"});
                EXPECT_EQ(result.failedSteps, 0);
                EXPECT_GT(result.rec.StateTax, 0_usd);
                EXPECT_GT(result.rec.StateExemptionAmount, 0_usd);
            }
        }
    }
}

}  // namespace
}  // namespace qm
