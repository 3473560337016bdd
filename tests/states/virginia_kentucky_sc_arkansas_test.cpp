#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "core/brackets.h"
#include "core/one_shot.h"
#include "states/state_framework.h"

namespace qm {
namespace {

// What a user sets for one calculation with one of these states.
struct Inputs {
    const char* state = "";
    std::int16_t frequency = kWeekly;
    std::string income{};
    std::string exemptions = "0";
    std::int16_t status = 1;  // Single; these states do not look at the federal status
    std::int16_t stateTable = 0;
    std::int16_t stateDependents = 0;
    Currency additional{};
    std::string preTax{};
    std::optional<std::string> staPreTax{};
};

CalcRequest RequestFor(const Inputs& in) {
    CalcRequest r;
    r.worksheet.stateCode = StateCodeOf(in.state).value_or(-1);
    r.worksheet.income = in.income;
    r.worksheet.exemptions = in.exemptions;
    r.worksheet.preTax = in.preTax;
    r.frequency = in.frequency;
    r.statusOption = in.status;
    r.stateTable = in.stateTable;
    r.stateDependents = in.stateDependents;
    r.stateAdditional = in.additional;
    r.staPreTax = in.staPreTax;
    return r;
}

struct StateCase {
    const char* name;
    Inputs inputs;
    Currency stateTax;
    std::optional<Currency> taxableWages{};
    std::optional<Currency> exemptionAmount{};
};

void PrintTo(const StateCase& c, std::ostream* os) {
    *os << c.name;
}

class YearlyBracketStates : public ::testing::TestWithParam<StateCase> {};

TEST_P(YearlyBracketStates, WithholdsTheTaxOfItsTable) {
    const StateCase& c = GetParam();
    ASSERT_TRUE(StateCodeOf(c.inputs.state).has_value());
    const CalcResult result = CalculateOnce(RequestFor(c.inputs));
    EXPECT_EQ(result.failedSteps, 0);
    EXPECT_EQ(result.rec.StateTax, c.stateTax);
    if (c.taxableWages) {
        EXPECT_EQ(result.work.StateTaxableWages, *c.taxableWages);
    }
    if (c.exemptionAmount) {
        EXPECT_EQ(result.rec.StateExemptionAmount, *c.exemptionAmount);
    }
}

constexpr std::int16_t kTwice = kTwiceAMonth;
constexpr std::int16_t kBiweekly = kEveryTwoWeeks;

const StateCase kCases[] = {
    // Virginia
    {"VirginiaWeeklyOneExemption500",
     {.state = "Virginia", .frequency = kWeekly, .income = "500", .exemptions = "1"},
     20_usd,
     22700_usd},
    {"VirginiaMonthly458_33JustUnderRow1BoundRoundsUpToFive",
     {.state = "Virginia", .frequency = kMonthly, .income = "458.33"},
     5_usd,
     2999.96_usd},
    // 1300 a year: tax 26, 0.50 a week, which goes to the even dollar 0.
    {"VirginiaHalfDollarTieGoesDownToEvenBeforeAdditional",
     {.state = "Virginia",
      .frequency = kWeekly,
      .income = "150",
      .exemptions = "5",
      .additional = 3_usd},
     3_usd,
     1300_usd},
    // 3600 a year: tax 78, 1.50 a week, which goes to the even dollar 2.
    {"VirginiaHalfDollarTieGoesUpToEven",
     {.state = "Virginia", .frequency = kWeekly, .income = "225", .exemptions = "7"},
     2_usd,
     3600_usd},
    {"VirginiaWagesExactlyOnRow3Bound17000",
     {.state = "Virginia", .frequency = kWeekly, .income = "375"},
     14_usd,
     17000_usd},
    // -1980 a year gives -39.60, -0.7615 a week, -1 in whole dollars, netted against 5.
    {"VirginiaNegativeTaxNettedAgainstAdditional",
     {.state = "Virginia", .frequency = kWeekly, .income = "10", .additional = 5_usd},
     4_usd,
     -1980_usd},
    {"VirginiaNegativeTaxFloorsAtZero",
     {.state = "Virginia", .frequency = kWeekly, .income = "10"},
     0_usd,
     -1980_usd},
    {"VirginiaPreTaxAmountLowersWagesWhenStateAllowsIt",
     {.state = "Virginia",
      .frequency = kWeekly,
      .income = "600",
      .exemptions = "1",
      .preTax = "100",
      .staPreTax = "Y"},
     20_usd,
     22700_usd},
    {"VirginiaPreTaxAmountStaysInWagesOtherwise",
     {.state = "Virginia",
      .frequency = kWeekly,
      .income = "600",
      .exemptions = "1",
      .preTax = "100"},
     26_usd,
     27900_usd},
    // 57,492.2837 a week: whole dollars even far above what 16 bits hold.
    {"VirginiaVeryLargeTaxIsStillWholeDollars",
     {.state = "Virginia", .frequency = kWeekly, .income = "1000000"},
     57492_usd,
     51997500_usd},
    {"VirginiaBonusFromFreshStartWorksAsWeekly",
     {.state = "Virginia", .frequency = kBonus, .income = "500", .exemptions = "1"},
     20_usd,
     22700_usd},

    // Kentucky
    {"KentuckyTwiceAMonthTwoExemptions250",
     {.state = "Kentucky", .frequency = kTwice, .income = "250", .exemptions = "2"},
     4.48_usd,
     5350_usd},
    {"KentuckyWagesExactlyOnRow2Bound4000",
     {.state = "Kentucky", .frequency = kMonthly, .income = "387.50"},
     7.50_usd,
     4000_usd},
    {"KentuckyTopRowWeekly500",
     {.state = "Kentucky", .frequency = kWeekly, .income = "500"},
     25.40_usd,
     25350_usd},
    // (90 - 100) / 12 = -0.8333, netted against 1.00.
    {"KentuckyCreditsBeyondTaxNettedAgainstAdditional",
     {.state = "Kentucky",
      .frequency = kMonthly,
      .income = "387.50",
      .exemptions = "5",
      .additional = 1_usd},
     0.17_usd,
     4000_usd},
    {"KentuckyCreditsBeyondTaxFloorAtZero",
     {.state = "Kentucky", .frequency = kMonthly, .income = "387.50", .exemptions = "5"},
     0_usd,
     4000_usd},

    // South Carolina
    {"SouthCarolinaEveryTwoWeeksNoExemptions100HasNoDeductions",
     {.state = "South Carolina", .frequency = kBiweekly, .income = "100"},
     2.23_usd,
     2600_usd,
     0_usd},
    // Yearly 30000: deduction 3000 capped to 2125, exemptions 3800, tax 1385.25, 115.4375 a month.
    {"SouthCarolinaTwoExemptionsYearly30000DeductionCapped",
     {.state = "South Carolina", .frequency = kMonthly, .income = "2500", .exemptions = "2"},
     115.44_usd,
     24075_usd,
     3800_usd},
    // Yearly 25025 less 2125 and 20900 leaves exactly 2000, which row 2 takes: 40 a year.
    {"SouthCarolinaWagesExactlyOnRow2Bound2000",
     {.state = "South Carolina", .frequency = kWeekly, .income = "481.25", .exemptions = "11"},
     0.77_usd,
     2000_usd,
     20900_usd},
    // Yearly 15600: deduction 1560, below the cap; 549.80 a year.
    {"SouthCarolinaDeductionBelowCapIsTenPercent",
     {.state = "South Carolina", .frequency = kWeekly, .income = "300", .exemptions = "1"},
     10.57_usd,
     12140_usd,
     1900_usd},
    // -23820 a year: -476.40, -9.1615 a week, netted against 10.00.
    {"SouthCarolinaExemptionsBeyondWagesNettedAgainstAdditional",
     {.state = "South Carolina",
      .frequency = kWeekly,
      .income = "100",
      .exemptions = "15",
      .additional = 10_usd},
     0.84_usd,
     -23820_usd,
     28500_usd},

    // Arkansas
    {"ArkansasTable3MonthlyTwoExemptions2000",
     {.state = "Arkansas",
      .frequency = kMonthly,
      .income = "2000",
      .exemptions = "2",
      .stateTable = 3},
     75.67_usd,
     23000_usd,
     1000_usd},
    {"ArkansasTable1CapsAt1000WithCredit20",
     {.state = "Arkansas",
      .frequency = kMonthly,
      .income = "2000",
      .exemptions = "1",
      .stateTable = 1},
     77.83_usd,
     23000_usd,
     1000_usd},
    {"ArkansasTable2OnlySixPerExemption",
     {.state = "Arkansas",
      .frequency = kMonthly,
      .income = "2000",
      .exemptions = "2",
      .stateTable = 2},
     84_usd,
     24000_usd,
     0_usd},
    {"ArkansasTable4CapsAt500WithCredit20",
     {.state = "Arkansas", .frequency = kMonthly, .income = "2000", .stateTable = 4},
     80.83_usd,
     23500_usd,
     500_usd},
    {"ArkansasTable5OnlySixPerExemption",
     {.state = "Arkansas",
      .frequency = kMonthly,
      .income = "2000",
      .exemptions = "2",
      .stateTable = 5},
     84_usd,
     24000_usd,
     0_usd},
    {"ArkansasUnofferedTable0TakesTenPercentUncappedNoCredit",
     {.state = "Arkansas", .frequency = kMonthly, .income = "2000", .exemptions = "2"},
     72_usd,
     21600_usd,
     2400_usd},
    {"ArkansasWagesExactlyOnRow1Bound3000",
     {.state = "Arkansas", .frequency = kMonthly, .income = "250", .stateTable = 2},
     2.50_usd,
     3000_usd,
     0_usd},
    {"ArkansasTopRowWeekly1000",
     {.state = "Arkansas", .frequency = kWeekly, .income = "1000", .stateTable = 1},
     55.38_usd,
     51000_usd,
     1000_usd},
    // 12 - 90 = -78 a year, -6.50 a month, netted against 10.00.
    {"ArkansasCreditsBeyondTaxNettedAgainstAdditional",
     {.state = "Arkansas",
      .frequency = kMonthly,
      .income = "100",
      .exemptions = "15",
      .stateTable = 2,
      .additional = 10_usd},
     3.50_usd,
     1200_usd,
     0_usd},
    {"ArkansasBonusFromFreshStartWorksAsWeekly",
     {.state = "Arkansas", .frequency = kBonus, .income = "250", .stateTable = 2},
     7.50_usd,
     13000_usd,
     0_usd},
};

INSTANTIATE_TEST_SUITE_P(Cases, YearlyBracketStates, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SouthCarolina, DependentsBecomeTheExemptionCount) {
    CalcRequest request = RequestFor(
        {.state = "South Carolina", .frequency = kMonthly, .income = "2500", .exemptions = "2"});
    request.stateDependents = 7;
    const CalcResult result = CalculateOnce(request);
    EXPECT_EQ(result.rec.StateDependents, 2);
    EXPECT_EQ(result.rec.StateExemptionAmount, 3800_usd);
}

// A row that places its own lower bound, as the Kentucky and South Carolina tables need.
struct OwnBoundRow {
    Currency lower;
    BoundRule lowerRule;
};

TEST(MixedBounds, EachRowPlacesItsOwnLowerBound) {
    constexpr std::array<OwnBoundRow, 3> rows{{
        {0_usd, BoundRule::OverNotOver},
        {2000_usd, BoundRule::AtLeastLessThan},
        {4000_usd, BoundRule::OverNotOver},
    }};
    const std::span<const OwnBoundRow> table(rows);
    EXPECT_EQ(FindBracketIndex(table, 1999.9999_usd, BoundRule::PerRow), 0u);
    EXPECT_EQ(FindBracketIndex(table, 2000_usd, BoundRule::PerRow), 1u);
    EXPECT_EQ(FindBracketIndex(table, 4000_usd, BoundRule::PerRow), 1u);
    EXPECT_EQ(FindBracketIndex(table, 4000.0001_usd, BoundRule::PerRow), 2u);
    // The table-wide rules still apply to every row alike.
    EXPECT_EQ(FindBracketIndex(table, 2000_usd, BoundRule::OverNotOver), 0u);
    EXPECT_EQ(FindBracketIndex(table, 4000_usd, BoundRule::AtLeastLessThan), 2u);
}

TEST(YearlyBracketStates, EveryFrequencyAndStatusCalculates) {
    struct Offer {
        const char* state;
        std::array<std::int16_t, 6> tables;
        int tableCount;
    };
    const Offer offers[] = {
        {"Virginia", {0}, 1},
        {"Kentucky", {0}, 1},
        {"South Carolina", {0}, 1},
        {"Arkansas", {1, 2, 3, 4, 5, 0}, 6},
    };
    for (const Offer& offer : offers) {
        for (std::int16_t frequency = kWeekly; frequency <= kBonus; ++frequency) {
            for (std::int16_t status = 0; status <= 2; ++status) {
                for (int t = 0; t < offer.tableCount; ++t) {
                    SCOPED_TRACE(::testing::Message()
                                 << offer.state << " frequency " << frequency << " status "
                                 << status << " table " << offer.tables[t]);
                    const CalcResult result =
                        CalculateOnce(RequestFor({.state = offer.state,
                                                  .frequency = frequency,
                                                  .income = "1000",
                                                  .exemptions = "1",
                                                  .status = status,
                                                  .stateTable = offer.tables[t]}));
                    EXPECT_EQ(result.failedSteps, 0);
                    EXPECT_GT(result.rec.StateTax, 0_usd);
                }
            }
        }
    }
}

}  // namespace
}  // namespace qm
