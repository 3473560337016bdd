#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>

#include "core/one_shot.h"
#include "states/state_framework.h"

namespace qm {
namespace {

// What a user sets for one calculation with Wisconsin or Oklahoma.
struct Inputs {
    const char* state = "";
    std::int16_t frequency = kWeekly;
    std::string income{};
    std::string exemptions = "0";
    std::int16_t status = 1;  // 0 Married, 1 Single, 2 Married Claiming Single
    std::int16_t stateTable = 0;
    std::int16_t stateDependents = 0;
    Currency additional{};
};

CalcRequest RequestFor(const Inputs& in) {
    CalcRequest r;
    r.worksheet.stateCode = StateCodeOf(in.state).value_or(-1);
    r.worksheet.income = in.income;
    r.worksheet.exemptions = in.exemptions;
    r.frequency = in.frequency;
    r.statusOption = in.status;
    r.stateTable = in.stateTable;
    r.stateDependents = in.stateDependents;
    r.stateAdditional = in.additional;
    return r;
}

struct StateCase {
    const char* name;
    Inputs inputs;
    Currency stateTax;
    std::optional<Currency> taxableWages{};
};

void PrintTo(const StateCase& c, std::ostream* os) {
    *os << c.name;
}

class WisconsinOklahoma : public ::testing::TestWithParam<StateCase> {};

TEST_P(WisconsinOklahoma, WithholdsTheTaxOfItsTable) {
    const StateCase& c = GetParam();
    ASSERT_TRUE(StateCodeOf(c.inputs.state).has_value());
    const CalcResult result = CalculateOnce(RequestFor(c.inputs));
    EXPECT_EQ(result.failedSteps, 0);
    EXPECT_EQ(result.rec.StateTax, c.stateTax);
    if (c.taxableWages) {
        EXPECT_EQ(result.work.StateTaxableWages, *c.taxableWages);
    }
}

constexpr std::int16_t kMarried = 0;
constexpr std::int16_t kSingle = 1;
constexpr std::int16_t kMarriedClaimingSingle = 2;

const StateCase kCases[] = {
    // Wisconsin
    {"WisconsinSingleMonthlyNoExemptions300InRow1",
     {.state = "Wisconsin", .frequency = kMonthly, .income = "300"},
     7.65_usd,
     3600_usd},
    {"WisconsinRow1GivesNothingWithAnExemptionAndCreditFloorsAtZero",
     {.state = "Wisconsin", .frequency = kMonthly, .income = "300", .exemptions = "1"},
     0_usd,
     3600_usd},
    // (0 - 20) / 12 = -1.6667, netted against 5.00.
    {"WisconsinCreditBeyondTaxNettedAgainstAdditional",
     {.state = "Wisconsin",
      .frequency = kMonthly,
      .income = "300",
      .exemptions = "1",
      .additional = 5_usd},
     3.33_usd,
     3600_usd},
    {"WisconsinMarriedExactly5100IsInRow2",
     {.state = "Wisconsin", .frequency = kMonthly, .income = "425", .status = kMarried},
     0_usd,
     5100_usd},
    {"WisconsinSingleExactly3900IsInRow2",
     {.state = "Wisconsin", .frequency = kMonthly, .income = "325"},
     0_usd,
     3900_usd},
    // Row 4 starts at the 348 that row 3 reaches at 12000.
    {"WisconsinMarriedExactly12000StartsRow4AtRow3Tax",
     {.state = "Wisconsin", .frequency = kMonthly, .income = "1000", .status = kMarried},
     29_usd,
     12000_usd},
    {"WisconsinMarriedInsideRow4",
     {.state = "Wisconsin", .frequency = kEveryTwoWeeks, .income = "500", .status = kMarried},
     15.90_usd,
     13000_usd},
    {"WisconsinMarriedExactly21000IsInRow8",
     {.state = "Wisconsin", .frequency = kMonthly, .income = "1750", .status = kMarried},
     91.17_usd,
     21000_usd},
    {"WisconsinSingleWeeklyTwoExemptions500",
     {.state = "Wisconsin", .frequency = kWeekly, .income = "500", .exemptions = "2"},
     28.20_usd,
     26000_usd},
    {"WisconsinMarriedClaimingSingleUsesSingleTable",
     {.state = "Wisconsin",
      .frequency = kWeekly,
      .income = "500",
      .exemptions = "2",
      .status = kMarriedClaimingSingle},
     28.20_usd,
     26000_usd},
    {"WisconsinMarriedWeeklyTwoExemptions500",
     {.state = "Wisconsin",
      .frequency = kWeekly,
      .income = "500",
      .exemptions = "2",
      .status = kMarried},
     27.74_usd,
     26000_usd},
    {"WisconsinSingleTopRowMonthly4000",
     {.state = "Wisconsin", .frequency = kMonthly, .income = "4000"},
     262.12_usd,
     48000_usd},
    {"WisconsinBonusFromFreshStartWorksAsWeekly",
     {.state = "Wisconsin", .frequency = kBonus, .income = "500", .exemptions = "2"},
     28.20_usd,
     26000_usd},

    // Oklahoma
    // Yearly 24000, capped 21120; taxable 15912, tax 859.58 plus 201.60 above the cap.
    {"OklahomaTable0TwiceAMonthOneDependent1000",
     {.state = "Oklahoma", .frequency = kTwiceAMonth, .income = "1000", .stateDependents = 1},
     44.22_usd,
     15912_usd},
    // Deduction 780 raised to 1000; the estimate -202.50 adds to the wages.
    {"OklahomaTable3WeeklyNoDependents100NegativeEstimate",
     {.state = "Oklahoma", .frequency = kWeekly, .income = "100", .stateTable = 3},
     0.65_usd,
     4402.50_usd},
    // Estimate 0.15 x (21120 - 37500 - 3900) = -3042; taxable 7162, 180.60 plus 1041.60.
    {"OklahomaFifteenDependents",
     {.state = "Oklahoma", .frequency = kMonthly, .income = "3000", .stateDependents = 15},
     101.85_usd,
     7162_usd},
    // Deduction 1800; estimate 1215; taxable 8985 in row 7: 332.456 a year.
    {"OklahomaTable8Monthly1000",
     {.state = "Oklahoma", .frequency = kMonthly, .income = "1000", .stateTable = 8},
     27.70_usd,
     8985_usd},
    {"OklahomaWagesExactlyAtCapHaveNothingAbove",
     {.state = "Oklahoma", .frequency = kMonthly, .income = "1760"},
     76.77_usd,
     16537_usd},
    // Estimate -82.50; taxable 5082.50 in row 3: 41.65 a year.
    {"OklahomaTable3Monthly500",
     {.state = "Oklahoma", .frequency = kMonthly, .income = "500", .stateTable = 3},
     3.47_usd,
     5082.50_usd},
    {"OklahomaUnofferedTableCountsAsSingle",
     {.state = "Oklahoma",
      .frequency = kTwiceAMonth,
      .income = "1000",
      .stateTable = 5,
      .stateDependents = 1},
     44.22_usd,
     15912_usd},
    // Taxable -1223 in row 1: -6.115 a year, -0.1176 a week, netted against 1.00.
    {"OklahomaNegativeWagesNettedAgainstAdditional",
     {.state = "Oklahoma",
      .frequency = kWeekly,
      .income = "10",
      .stateDependents = 2,
      .additional = 1_usd},
     0.88_usd,
     -1223_usd},
    {"OklahomaNegativeWagesFloorAtZero",
     {.state = "Oklahoma", .frequency = kWeekly, .income = "10", .stateDependents = 2},
     0_usd,
     -1223_usd},
    {"OklahomaBonusFromFreshStartWorksAsWeekly",
     {.state = "Oklahoma", .frequency = kBonus, .income = "1000", .stateDependents = 1},
     58.10_usd,
     15912_usd},
};

INSTANTIATE_TEST_SUITE_P(Cases, WisconsinOklahoma, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WisconsinOklahoma, EveryFrequencyAndStatusCalculates) {
    for (std::int16_t frequency = kWeekly; frequency <= kBonus; ++frequency) {
        for (std::int16_t status = 0; status <= 2; ++status) {
            SCOPED_TRACE(::testing::Message()
                         << "Wisconsin frequency " << frequency << " status " << status);
            const CalcResult result = CalculateOnce(RequestFor({.state = "Wisconsin",
                                                                .frequency = frequency,
                                                                .income = "1000",
                                                                .exemptions = "1",
                                                                .status = status}));
            EXPECT_EQ(result.failedSteps, 0);
            EXPECT_GT(result.rec.StateTax, 0_usd);
        }
        for (const std::int16_t table : {0, 3, 8}) {
            SCOPED_TRACE(::testing::Message()
                         << "Oklahoma frequency " << frequency << " table " << table);
            const CalcResult result = CalculateOnce(RequestFor({.state = "Oklahoma",
                                                                .frequency = frequency,
                                                                .income = "1000",
                                                                .stateTable = table,
                                                                .stateDependents = 1}));
            EXPECT_EQ(result.failedSteps, 0);
            EXPECT_GT(result.rec.StateTax, 0_usd);
        }
    }
}

}  // namespace
}  // namespace qm
