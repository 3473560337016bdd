#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/one_shot.h"

namespace qm {
namespace {

constexpr int kNewJersey = 26;

struct Case {
    std::string name{};
    std::string income{};
    std::int16_t frequency = kWeekly;
    std::int16_t stateRate = 0;  // 0 "Rate A" ... 4 "Rate E"
    std::int16_t dependents = 0;
    std::string exemptions{};
    Currency additional{};
    std::string preTax{};
    std::optional<std::string> staPreTax{};
    Currency stateTax{};
    std::optional<Currency> taxableWages{};
    std::optional<Currency> exemptionAmount{};
};

// Failures name the case rather than dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

CalcRequest RequestOf(const Case& c) {
    CalcRequest r;
    r.worksheet.stateCode = kNewJersey;
    r.worksheet.income = c.income;
    r.worksheet.exemptions = c.exemptions;
    r.worksheet.preTax = c.preTax;
    r.frequency = c.frequency;
    r.statusOption = 1;
    r.stateRate = c.stateRate;
    r.stateDependents = c.dependents;
    r.stateAdditional = c.additional;
    r.staPreTax = c.staPreTax;
    return r;
}

class NewJerseyWithholding : public ::testing::TestWithParam<Case> {};

TEST_P(NewJerseyWithholding, Computes) {
    const Case& c = GetParam();
    const CalcResult result = CalculateOnce(RequestOf(c));
    EXPECT_EQ(result.rec.StateTax, c.stateTax);
    if (c.taxableWages) {
        EXPECT_EQ(result.work.StateTaxableWages, *c.taxableWages);
    }
    if (c.exemptionAmount) {
        EXPECT_EQ(result.rec.StateExemptionAmount, *c.exemptionAmount);
    }
    EXPECT_EQ(result.failedSteps, 0);
}

const Case kCases[] = {
    {.name = "RateAWeeklyWagesOn384StayInRow1",
     .income = "384",
     .stateTax = 5.76_usd,
     .taxableWages = 384_usd,
     .exemptionAmount = 0_usd},
    // 5.7602 before the cent rounding.
    {.name = "RateAWeeklyWagesJustOver384Row2", .income = "384.01", .stateTax = 5.76_usd},
    // 56.333 before the cent rounding; the next row starts from the printed 56.34.
    {.name = "RateAWeeklyWagesOn1442StayInRow4", .income = "1442", .stateTax = 56.33_usd},
    {.name = "RateAWeeklyWagesJustOver1442TakeRow5Base",
     .income = "1442.01",
     .stateTax = 56.34_usd},
    // 508.364 and 508.3607 before the cent rounding.
    {.name = "RateBMonthlyWagesOn12500Row5",
     .income = "12500",
     .frequency = kMonthly,
     .stateRate = 1,
     .stateTax = 508.36_usd},
    {.name = "RateBMonthlyWagesJustOver12500Row6",
     .income = "12500.01",
     .frequency = kMonthly,
     .stateRate = 1,
     .stateTax = 508.36_usd},
    {.name = "RateETwiceAMonth5000Row4",
     .income = "5000",
     .frequency = kTwiceAMonth,
     .stateRate = 4,
     .stateTax = 236.27_usd},
    // 19.996 in row 4 against 19.9904 from the printed row 5 base.
    {.name = "RateCWeeklyWagesOn961StayInRow3",
     .income = "961",
     .stateRate = 2,
     .stateTax = 20_usd},
    {.name = "RateCWeeklyWagesJustOver961TakeRow4Base",
     .income = "961.01",
     .stateRate = 2,
     .stateTax = 19.99_usd},
    {.name = "RateDTwiceAMonthWagesOn2500StayInRow4",
     .income = "2500",
     .frequency = kTwiceAMonth,
     .stateRate = 3,
     .stateTax = 67.09_usd},
    {.name = "RateDTwiceAMonthWagesJustOver2500TakeRow5Base",
     .income = "2500.01",
     .frequency = kTwiceAMonth,
     .stateRate = 3,
     .stateTax = 67.10_usd},
    {.name = "RateAEveryTwoWeeksThreeDependents",
     .income = "2000",
     .frequency = kEveryTwoWeeks,
     .dependents = 3,
     .stateTax = 51.71_usd,
     .taxableWages = 1884.80_usd,
     .exemptionAmount = 115.20_usd},
    {.name = "RateCMonthlyTwoDependents",
     .income = "6000",
     .frequency = kMonthly,
     .stateRate = 2,
     .dependents = 2,
     .stateTax = 162.52_usd,
     .taxableWages = 5833.40_usd,
     .exemptionAmount = 166.60_usd},
    {.name = "RateBTwiceAMonthOneDependent",
     .income = "3000",
     .frequency = kTwiceAMonth,
     .stateRate = 1,
     .dependents = 1,
     .stateTax = 61.64_usd,
     .exemptionAmount = 41.60_usd},
    {.name = "RateDWeeklyOneDependent",
     .income = "1000",
     .stateRate = 3,
     .dependents = 1,
     .stateTax = 23.53_usd,
     .exemptionAmount = 19.20_usd},
    // Six dependents (115.20) take gross 15.20 to wages of -100.00: -1.50 netted against 5.00.
    {.name = "Gross15_20SixDependentsNegativeTaxNettedAgainstAdditional",
     .income = "15.20",
     .dependents = 6,
     .additional = 5_usd,
     .stateTax = 3.50_usd,
     .taxableWages = -100_usd,
     .exemptionAmount = 115.20_usd},
    {.name = "Gross15_20SixDependentsNegativeTaxFlooredAtZero",
     .income = "15.20",
     .dependents = 6,
     .stateTax = 0_usd},
    {.name = "RateOutsideTheScheduleCountsAsRateA",
     .income = "1000",
     .stateRate = 7,
     .stateTax = 29.37_usd},
    {.name = "NegativeRateCountsAsRateA", .income = "1000", .stateRate = -1, .stateTax = 29.37_usd},
    {.name = "WorksheetExemptionsAreNotRead",
     .income = "1000",
     .exemptions = "3",
     .stateTax = 29.37_usd},
    {.name = "PreTaxReducesStateWagesWhenConforming",
     .income = "1000",
     .preTax = "100",
     .staPreTax = "Y",
     .stateTax = 23.27_usd,
     .taxableWages = 900_usd},
    {.name = "PreTaxWithoutConformityLeavesStateWages",
     .income = "1000",
     .preTax = "100",
     .stateTax = 29.37_usd,
     .taxableWages = 1000_usd},
    {.name = "BonusFromFreshStartWithholdsAsWeekly",
     .income = "1000",
     .frequency = kBonus,
     .stateRate = 3,
     .dependents = 1,
     .stateTax = 23.53_usd,
     .exemptionAmount = 19.20_usd},
};

INSTANTIATE_TEST_SUITE_P(Cases, NewJerseyWithholding, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// Every frequency and every rate schedule gives a tax with no failed step, and a bonus from a
// fresh start withholds what a weekly check of the same amount does.
TEST(NewJerseyWithholding, EveryFrequencyAndScheduleCalculates) {
    for (std::int16_t rate = 0; rate <= 4; ++rate) {
        Currency weekly;
        for (std::int16_t f = kWeekly; f <= kBonus; ++f) {
            const Case c{.income = "2500", .frequency = f, .stateRate = rate, .dependents = 2};
            const CalcResult result = CalculateOnce(RequestOf(c));
            SCOPED_TRACE(testing::Message() << "rate " << rate << " frequency " << f);
            EXPECT_EQ(result.failedSteps, 0);
            EXPECT_GT(result.rec.StateTax, 0_usd);
            if (f == kWeekly) weekly = result.rec.StateTax;
            if (f == kBonus) {
                EXPECT_EQ(result.rec.StateTax, weekly);
            }
        }
    }
}

}  // namespace
}  // namespace qm
