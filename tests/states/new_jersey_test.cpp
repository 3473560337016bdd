/*
 * Checks New Jersey withholding, where a rate schedule and a count of dependents decide the tax
 * instead of a filing status and worksheet exemptions. The table concentrates on row bounds, since
 * wages exactly on a bound belong to the lower row and one cent more moves to the next. It also
 * covers schedule values out of range, negative wages and pre-tax deductions with and without
 * conformity. The sweep then runs the five schedules through the pay frequencies and compares a
 * bonus with a weekly check.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "support/state_case.h"

namespace qm {
namespace {

// Cases that leave stateRate out are worked on Rate A, as the 29.37 on 1000 shows: the same amount
// comes back for the out-of-range rates 7 and -1. An unknown rate therefore falls back to a
// schedule and does not stop the calculation.
constexpr int kNewJersey = 26;

// The state rate: 0 "Rate A" ... 4 "Rate E".

class NewJerseyWithholding : public ::testing::TestWithParam<StateCase> {};

// The worksheet exemptions have no effect in this state: 1000 with three exemptions still gives
// 29.37. What lowers the wages is the dependents field, which is why nearly all cases pass an
// empty exemptions string.
TEST_P(NewJerseyWithholding, Computes) {
    ExpectStateCase(GetParam());
}

// The amount per dependent is set for the pay period and multiplied by the count: 19.20 weekly,
// 38.40 every two weeks, 41.60 twice a month and 83.30 monthly. Three dependents on 2000 every two
// weeks give 2000 - 115.20 = 1884.80. A conforming pre-tax amount also comes off, so 1000 - 100 =
// 900 and the tax falls from 29.37 to 23.27. Bounds come in pairs one cent apart, and the tax need
// not rise across them, because a row's printed base can differ from where the row below ends.
const StateCase kCases[] = {
    {.name = "RateAWeeklyWagesOn384StayInRow1",
     .state = kNewJersey,
     .income = "384",
     .exemptions = "",
     .stateTax = 5.76_usd,
     .exemptionAmount = 0_usd,
     .taxableWages = 384_usd},
    // 5.7602 before the cent rounding.
    {.name = "RateAWeeklyWagesJustOver384Row2",
     .state = kNewJersey,
     .income = "384.01",
     .exemptions = "",
     .stateTax = 5.76_usd},
    // 56.333 before the cent rounding; the next row starts from the printed 56.34.
    {.name = "RateAWeeklyWagesOn1442StayInRow4",
     .state = kNewJersey,
     .income = "1442",
     .exemptions = "",
     .stateTax = 56.33_usd},
    {.name = "RateAWeeklyWagesJustOver1442TakeRow5Base",
     .state = kNewJersey,
     .income = "1442.01",
     .exemptions = "",
     .stateTax = 56.34_usd},
    // 508.364 and 508.3607 before the cent rounding.
    {.name = "RateBMonthlyWagesOn12500Row5",
     .state = kNewJersey,
     .income = "12500",
     .frequency = kMonthly,
     .exemptions = "",
     .stateRate = 1,
     .stateTax = 508.36_usd},
    {.name = "RateBMonthlyWagesJustOver12500Row6",
     .state = kNewJersey,
     .income = "12500.01",
     .frequency = kMonthly,
     .exemptions = "",
     .stateRate = 1,
     .stateTax = 508.36_usd},
    {.name = "RateETwiceAMonth5000Row4",
     .state = kNewJersey,
     .income = "5000",
     .frequency = kTwiceAMonth,
     .exemptions = "",
     .stateRate = 4,
     .stateTax = 236.27_usd},
    // 19.996 in row 4 against 19.9904 from the printed row 5 base.
    {.name = "RateCWeeklyWagesOn961StayInRow3",
     .state = kNewJersey,
     .income = "961",
     .exemptions = "",
     .stateRate = 2,
     .stateTax = 20_usd},
    {.name = "RateCWeeklyWagesJustOver961TakeRow4Base",
     .state = kNewJersey,
     .income = "961.01",
     .exemptions = "",
     .stateRate = 2,
     .stateTax = 19.99_usd},
    {.name = "RateDTwiceAMonthWagesOn2500StayInRow4",
     .state = kNewJersey,
     .income = "2500",
     .frequency = kTwiceAMonth,
     .exemptions = "",
     .stateRate = 3,
     .stateTax = 67.09_usd},
    {.name = "RateDTwiceAMonthWagesJustOver2500TakeRow5Base",
     .state = kNewJersey,
     .income = "2500.01",
     .frequency = kTwiceAMonth,
     .exemptions = "",
     .stateRate = 3,
     .stateTax = 67.10_usd},
    {.name = "RateAEveryTwoWeeksThreeDependents",
     .state = kNewJersey,
     .income = "2000",
     .frequency = kEveryTwoWeeks,
     .exemptions = "",
     .dependents = 3,
     .stateTax = 51.71_usd,
     .exemptionAmount = 115.20_usd,
     .taxableWages = 1884.80_usd},
    {.name = "RateCMonthlyTwoDependents",
     .state = kNewJersey,
     .income = "6000",
     .frequency = kMonthly,
     .exemptions = "",
     .dependents = 2,
     .stateRate = 2,
     .stateTax = 162.52_usd,
     .exemptionAmount = 166.60_usd,
     .taxableWages = 5833.40_usd},
    {.name = "RateBTwiceAMonthOneDependent",
     .state = kNewJersey,
     .income = "3000",
     .frequency = kTwiceAMonth,
     .exemptions = "",
     .dependents = 1,
     .stateRate = 1,
     .stateTax = 61.64_usd,
     .exemptionAmount = 41.60_usd},
    {.name = "RateDWeeklyOneDependent",
     .state = kNewJersey,
     .income = "1000",
     .exemptions = "",
     .dependents = 1,
     .stateRate = 3,
     .stateTax = 23.53_usd,
     .exemptionAmount = 19.20_usd},
    // Six dependents (115.20) take gross 15.20 to wages of -100.00: -1.50 netted against 5.00.
    {.name = "Gross15_20SixDependentsNegativeTaxNettedAgainstAdditional",
     .state = kNewJersey,
     .income = "15.20",
     .exemptions = "",
     .dependents = 6,
     .additional = 5_usd,
     .stateTax = 3.50_usd,
     .exemptionAmount = 115.20_usd,
     .taxableWages = -100_usd},
    {.name = "Gross15_20SixDependentsNegativeTaxFlooredAtZero",
     .state = kNewJersey,
     .income = "15.20",
     .exemptions = "",
     .dependents = 6,
     .stateTax = 0_usd},
    {.name = "RateOutsideTheScheduleCountsAsRateA",
     .state = kNewJersey,
     .income = "1000",
     .exemptions = "",
     .stateRate = 7,
     .stateTax = 29.37_usd},
    {.name = "NegativeRateCountsAsRateA",
     .state = kNewJersey,
     .income = "1000",
     .exemptions = "",
     .stateRate = -1,
     .stateTax = 29.37_usd},
    {.name = "WorksheetExemptionsAreNotRead",
     .state = kNewJersey,
     .income = "1000",
     .exemptions = "3",
     .stateTax = 29.37_usd},
    {.name = "PreTaxReducesStateWagesWhenConforming",
     .state = kNewJersey,
     .income = "1000",
     .exemptions = "",
     .preTax = "100",
     .staPreTax = "Y",
     .stateTax = 23.27_usd,
     .taxableWages = 900_usd},
    {.name = "PreTaxWithoutConformityLeavesStateWages",
     .state = kNewJersey,
     .income = "1000",
     .exemptions = "",
     .preTax = "100",
     .stateTax = 29.37_usd,
     .taxableWages = 1000_usd},
    {.name = "BonusFromFreshStartWithholdsAsWeekly",
     .state = kNewJersey,
     .income = "1000",
     .frequency = kBonus,
     .exemptions = "",
     .dependents = 1,
     .stateRate = 3,
     .stateTax = 23.53_usd,
     .exemptionAmount = 19.20_usd},
};

// The names carry the rate letter, the frequency and the row that is meant, so a failing suffix
// points at the schedule entry to look up.
INSTANTIATE_TEST_SUITE_P(Cases, NewJerseyWithholding, ::testing::ValuesIn(kCases), StateCaseName);

// Every frequency and every rate schedule gives a tax with no failed step, and a bonus from a
// fresh start withholds what a weekly check of the same amount does.
TEST(NewJerseyWithholding, EveryFrequencyAndScheduleCalculates) {
    // Runs the valid schedules, 0 to 4; values outside that range are covered by the table.
    for (std::int16_t rate = 0; rate <= 4; ++rate) {
        // Starts afresh for each schedule, since the weekly tax differs between rates and the
        // bonus must match the one from its own schedule.
        Currency weekly;
        // Weekly has to come first and bonus last, because the bonus check uses the amount saved
        // on the weekly pass.
        for (std::int16_t f = kWeekly; f <= kBonus; ++f) {
            const StateCase c{.state = kNewJersey,
                              .income = "2500",
                              .frequency = f,
                              .exemptions = "",
                              .dependents = 2,
                              .stateRate = rate};
            const CalcResult result = RunStateCase(c);
            // The trace lasts until the end of this pass, so it labels the expectations below with
            // the rate and frequency that failed.
            SCOPED_TRACE(testing::Message() << "rate " << rate << " frequency " << f);
            EXPECT_EQ(result.failedSteps, 0);
            // With two dependents, 2500 leaves well over 2000 in wages even for a month (2500 -
            // 166.60 = 2333.40), so a zero tax would mean a lost schedule row and not low pay.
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
