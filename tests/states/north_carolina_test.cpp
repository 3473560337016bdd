#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/one_shot.h"

namespace qm {
namespace {

constexpr int kNorthCarolina = 29;

std::string Fixed(Currency amount) {
    std::string s;
    AppendFixed4(s, amount);
    return s;
}

struct NorthCarolinaCase {
    std::string name;
    std::string income;
    std::int16_t frequency = kWeekly;
    std::int16_t stateTable = 0;  // 0 Single, 3 Married, 9 Head of household
    std::int16_t dependents = 0;
    Currency additional;
    std::string preTax;
    std::optional<std::string> staPreTax;
    Currency stateTax;
    std::optional<Currency> taxableWages;
    std::optional<Currency> exemptionAmount;
};

void PrintTo(const NorthCarolinaCase& c, std::ostream* os) {
    *os << c.name;
}

CalcResult RunCase(const NorthCarolinaCase& c) {
    CalcRequest r;
    r.worksheet.stateCode = kNorthCarolina;
    r.worksheet.income = c.income;
    r.worksheet.preTax = c.preTax;
    r.frequency = c.frequency;
    r.stateTable = c.stateTable;
    r.stateDependents = c.dependents;
    r.stateAdditional = c.additional;
    r.staPreTax = c.staPreTax;
    return CalculateOnce(r);
}

class NorthCarolinaWithholding : public ::testing::TestWithParam<NorthCarolinaCase> {};

TEST_P(NorthCarolinaWithholding, Computes) {
    const NorthCarolinaCase& c = GetParam();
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

const NorthCarolinaCase kCases[] = {
    {.name = "SingleWeeklyJustBelowThresholdTakesHighAmount",
     .income = "1153.84",
     .dependents = 1,
     .stateTax = 70.91_usd,
     .taxableWages = 1105.76_usd,
     .exemptionAmount = 48.08_usd},
    {.name = "SingleWeeklyOnThresholdTakesLowAmount",
     .income = "1153.85",
     .dependents = 1,
     .stateTax = 71.59_usd,
     .taxableWages = 1115.39_usd,
     .exemptionAmount = 38.46_usd},
    {.name = "SingleWeeklyOnRow1BoundIsUntaxed",
     .income = "57.69",
     .stateTax = 0_usd,
     .taxableWages = 57.69_usd},
    {.name = "SingleWeeklyJustOverRow1Bound", .income = "57.70", .stateTax = 0_usd},
    {.name = "SingleWeeklyOnRow2BoundStaysInRow2", .income = "302.88", .stateTax = 14.71_usd},
    {.name = "SingleWeeklyJustOverRow2BoundGoesToRow3", .income = "302.89", .stateTax = 14.71_usd},
    {.name = "MarriedMonthlyOnRow3Bound",
     .income = "4375",
     .frequency = kMonthly,
     .stateTable = 3,
     .stateTax = 282.82_usd},
    {.name = "MarriedMonthlyJustOverRow3Bound",
     .income = "4375.01",
     .frequency = kMonthly,
     .stateTable = 3,
     .stateTax = 282.82_usd},
    {.name = "HeadOfHouseholdEveryTwoWeeksOnRow1Bound",
     .income = "169.23",
     .frequency = kEveryTwoWeeks,
     .stateTable = 9,
     .stateTax = 0_usd},
    {.name = "HeadOfHouseholdTwiceAMonthTwoDependentsBelowThreshold",
     .income = "3000",
     .frequency = kTwiceAMonth,
     .stateTable = 9,
     .dependents = 2,
     .stateTax = 175.50_usd,
     .taxableWages = 2791.66_usd,
     .exemptionAmount = 208.34_usd},
    {.name = "MarriedWeeklyThreeDependentsOnThreshold",
     .income = "961.54",
     .stateTable = 3,
     .dependents = 3,
     .stateTax = 53.82_usd,
     .taxableWages = 846.16_usd,
     .exemptionAmount = 115.38_usd},
    {.name = "MarriedWeeklyRow4", .income = "2000", .stateTable = 3, .stateTax = 142.02_usd},
    {.name = "StatusOfAnotherStateCountsAsSingle",
     .income = "500",
     .stateTable = 7,
     .stateTax = 28.51_usd},
    {.name = "MarriedWeekly500", .income = "500", .stateTable = 3, .stateTax = 29.59_usd},
    // Just over the single every-two-weeks row 1 bound the table gives a small negative tax.
    {.name = "SingleEveryTwoWeeksNegativeRow2TaxFloorsAtZero",
     .income = "115.40",
     .frequency = kEveryTwoWeeks,
     .stateTax = 0_usd},
    {.name = "SingleEveryTwoWeeksNegativeRow2TaxNettedAgainstAdditional",
     .income = "115.40",
     .frequency = kEveryTwoWeeks,
     .additional = 1_usd,
     .stateTax = 0.99_usd},
    {.name = "ConformingPreTaxComesOffBeforeThreshold",
     .income = "1253.85",
     .dependents = 1,
     .preTax = "100",
     .staPreTax = "Y",
     .stateTax = 71.59_usd,
     .taxableWages = 1115.39_usd,
     .exemptionAmount = 38.46_usd},
    {.name = "NonConformingPreTaxStaysInStateWages",
     .income = "1253.85",
     .dependents = 1,
     .preTax = "100",
     .stateTax = 78.61_usd,
     .taxableWages = 1215.39_usd},
    {.name = "BonusFromFreshStartWithholdsAsWeekly",
     .income = "1153.85",
     .frequency = kBonus,
     .dependents = 1,
     .stateTax = 71.59_usd,
     .exemptionAmount = 38.46_usd},
};

INSTANTIATE_TEST_SUITE_P(Cases, NorthCarolinaWithholding, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

TEST(NorthCarolinaWithholding, EveryFrequencyAndStatusCompletes) {
    for (std::int16_t frequency = kWeekly; frequency <= kBonus; ++frequency) {
        for (const std::int16_t table : {0, 3, 9}) {
            SCOPED_TRACE(testing::Message() << "frequency " << frequency << " table " << table);
            const CalcResult result = RunCase(
                {.income = "3000", .frequency = frequency, .stateTable = table, .dependents = 2});
            EXPECT_EQ(result.failedSteps, 0);
            EXPECT_GT(result.rec.StateTax, 0_usd);
            EXPECT_GT(result.rec.StateExemptionAmount, 0_usd);
        }
    }
}

}  // namespace
}  // namespace qm
