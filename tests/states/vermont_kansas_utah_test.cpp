#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/one_shot.h"

namespace qm {
namespace {

constexpr int kKansas = 15;
constexpr int kUtah = 37;
constexpr int kVermont = 38;

std::string Fixed(Currency amount) {
    std::string s;
    AppendFixed4(s, amount);
    return s;
}

struct StateCase {
    std::string name;
    int state = kVermont;
    std::string income;
    std::int16_t frequency = kWeekly;
    std::int16_t statusOption = 0;  // 0 Married, 1 Single, 2 Married Claiming Single
    std::string exemptions = "0";
    Currency additional;
    std::string preTax;
    std::optional<std::string> staPreTax;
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
    r.worksheet.preTax = c.preTax;
    r.frequency = c.frequency;
    r.statusOption = c.statusOption;
    r.stateAdditional = c.additional;
    r.staPreTax = c.staPreTax;
    return CalculateOnce(r);
}

class VermontKansasUtahWithholding : public ::testing::TestWithParam<StateCase> {};

TEST_P(VermontKansasUtahWithholding, Computes) {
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
    {.name = "VermontSingleWeeklyOnRow1BoundIsUntaxed",
     .income = "51",
     .statusOption = 1,
     .stateTax = 0_usd,
     .taxableWages = 51_usd},
    // The row 3 base is not the row 2 tax at the bound, so a wrong side of the bound shows.
    {.name = "VermontSingleWeeklyOnRow2BoundStaysInRow2",
     .income = "517",
     .statusOption = 1,
     .stateTax = 17.48_usd},
    {.name = "VermontSingleWeeklyJustOverRow2BoundGoesToRow3",
     .income = "517.01",
     .statusOption = 1,
     .stateTax = 17.41_usd},
    {.name = "VermontSingleMonthlyOnRow3Bound",
     .income = "4788",
     .frequency = kMonthly,
     .statusOption = 1,
     .stateTax = 254.01_usd},
    {.name = "VermontMarriedTwiceAMonthTwoExemptions",
     .income = "3000",
     .frequency = kTwiceAMonth,
     .exemptions = "2",
     .stateTax = 120.85_usd,
     .taxableWages = 2775_usd,
     .exemptionAmount = 225_usd},
    {.name = "VermontEveryTwoWeeksThreeExemptionsConformingPreTax",
     .income = "1500",
     .frequency = kEveryTwoWeeks,
     .statusOption = 2,
     .exemptions = "3",
     .preTax = "100",
     .staPreTax = "Y",
     .stateTax = 38.73_usd,
     .taxableWages = 1088.45_usd,
     .exemptionAmount = 311.55_usd},
    {.name = "VermontNegativeAdditionalFloorsAtZero",
     .income = "100",
     .statusOption = 1,
     .additional = -2_usd,
     .stateTax = 0_usd},
    {.name = "VermontBonusFromFreshStartWithholdsAsWeekly",
     .income = "517",
     .frequency = kBonus,
     .statusOption = 1,
     .stateTax = 17.48_usd},
    {.name = "KansasMarriedEveryTwoWeeksOnRow3BoundStaysInRow3",
     .state = kKansas,
     .income = "2500",
     .frequency = kEveryTwoWeeks,
     .stateTax = 112.51_usd},
    {.name = "KansasMarriedEveryTwoWeeksRow4",
     .state = kKansas,
     .income = "2600",
     .frequency = kEveryTwoWeeks,
     .stateTax = 118.95_usd},
    {.name = "KansasSingleWeeklyOneExemptionRow3",
     .state = kKansas,
     .income = "500",
     .statusOption = 1,
     .exemptions = "1",
     .stateTax = 17.90_usd,
     .taxableWages = 461.54_usd,
     .exemptionAmount = 38.46_usd},
    {.name = "KansasMarriedWeeklyRow2", .state = kKansas, .income = "500", .stateTax = 14.14_usd},
    {.name = "KansasSingleMonthlyAdditionalAdded",
     .state = kKansas,
     .income = "3000",
     .frequency = kMonthly,
     .statusOption = 1,
     .additional = 10_usd,
     .stateTax = 157.51_usd},
    {.name = "UtahMarriedWeeklyBelowRow2Bound",
     .state = kUtah,
     .income = "28.99",
     .stateTax = 0_usd},
    {.name = "UtahMarriedWeeklyOnRow2BoundMovesUp",
     .state = kUtah,
     .income = "29",
     .stateTax = 0_usd},
    {.name = "UtahMarriedWeeklyOnRow7BoundMovesUp",
     .state = kUtah,
     .income = "173",
     .stateTax = 6_usd},
    {.name = "UtahMarriedWeeklyRow3RoundedToWholeDollars",
     .state = kUtah,
     .income = "86.99",
     .stateTax = 2_usd},
    // Row 3 gives 0.46 just below the bound and row 4 starts at a whole dollar.
    {.name = "UtahSingleWeeklyJustBelowRow4Bound",
     .state = kUtah,
     .income = "57.99",
     .statusOption = 1,
     .stateTax = 0_usd},
    {.name = "UtahSingleWeeklyOnRow4BoundMovesUp",
     .state = kUtah,
     .income = "58",
     .statusOption = 1,
     .stateTax = 1_usd},
    {.name = "UtahHalfDollarGoesToEvenBeforeAdditionalFromGross163_3871",
     .state = kUtah,
     .income = "163.3871",
     .frequency = kEveryTwoWeeks,
     .additional = 1.25_usd,
     .stateTax = 3.25_usd},
    {.name = "UtahThreeAndAHalfGoesToFourFromGross185_8205",
     .state = kUtah,
     .income = "185.8205",
     .frequency = kEveryTwoWeeks,
     .stateTax = 4_usd},
    {.name = "UtahSingleMonthlyTwoExemptions",
     .state = kUtah,
     .income = "1000",
     .frequency = kMonthly,
     .statusOption = 1,
     .exemptions = "2",
     .stateTax = 27_usd,
     .taxableWages = 668_usd,
     .exemptionAmount = 332_usd},
    {.name = "UtahAmountsAbove32767DollarsStillWhole",
     .state = kUtah,
     .income = "1000000",
     .frequency = kMonthly,
     .statusOption = 1,
     .stateTax = 64984_usd},
    {.name = "UtahBonusFromFreshStartWithholdsAsWeekly",
     .state = kUtah,
     .income = "86.99",
     .frequency = kBonus,
     .stateTax = 2_usd},
};

INSTANTIATE_TEST_SUITE_P(Cases, VermontKansasUtahWithholding, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

TEST(VermontKansasUtahWithholding, EveryFrequencyAndStatusCompletes) {
    for (const int state : {kVermont, kKansas, kUtah}) {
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
