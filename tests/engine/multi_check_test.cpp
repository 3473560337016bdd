// The multiple-check worksheet's total: each check brought to a monthly amount, summed in cents.
#include "worksheets/multi_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace qm {
namespace {

using F = CheckFrequency;

// The name doubles as the suffix of the generated test's name, so it may hold only letters, digits
// and underscores. An empty total means that none can be given, which differs from a total of
// zero.
struct TotalCase {
    const char* name;
    std::array<CheckEntry, kCheckCount> checks;
    std::optional<Currency> total;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the bytes of
// the struct.
void PrintTo(const TotalCase& c, std::ostream* os) {
    *os << c.name;
}

class MultiCheckTotalTest : public testing::TestWithParam<TotalCase> {};

TEST_P(MultiCheckTotalTest, SumsMonthlyEquivalentsInCents) {
    const TotalCase& c = GetParam();
    const MultiCheckResult result = MultiCheckTotal(c.checks);
    EXPECT_EQ(result.total, c.total);
}

// Weekly amounts are scaled by 52 / 12 and two-week amounts by 26 / 12, so 1000 every two weeks is
// 2166.67, and 500 monthly brings it to 2666.67. Checks left out of an initializer are blank. A
// frequency without an amount is harmless, but an amount without a frequency withholds the whole
// total.
INSTANTIATE_TEST_SUITE_P(
    Cases, MultiCheckTotalTest,
    testing::Values(TotalCase{"weekly_100_is_433_33", {{{100_usd, F::kWeekly}}}, 433.33_usd},
                    TotalCase{"two_weeks_1000_and_monthly_500",
                              {{{1000_usd, F::kEveryTwoWeeks}, {500_usd, F::kMonthly}}},
                              2666.67_usd},
                    TotalCase{"twice_a_month_1000", {{{1000_usd, F::kTwiceAMonth}}}, 2000_usd},
                    // 0.015 x 52 / 12 = 0.065: half a cent goes away from zero.
                    TotalCase{"half_cent_rounds_up", {{{0.015_usd, F::kWeekly}}}, 0.07_usd},
                    TotalCase{"blank_box_counts_nothing_whatever_its_frequency",
                              {{{std::nullopt, F::kWeekly}, {100_usd, F::kMonthly}}},
                              100_usd},
                    TotalCase{"nothing_entered_is_zero", {}, Currency{}},
                    TotalCase{"all_four_checks",
                              {{{100_usd, F::kWeekly},
                                {100_usd, F::kEveryTwoWeeks},
                                {100_usd, F::kTwiceAMonth},
                                {100_usd, F::kMonthly}}},
                              // 433.33 + 216.67 + 200.00 + 100.00
                              950_usd},
                    TotalCase{"amount_without_frequency_gives_no_total",
                              {{{100_usd, F::kWeekly}, {50_usd, std::nullopt}}},
                              std::nullopt}),
    [](const testing::TestParamInfo<TotalCase>& info) { return std::string(info.param.name); });

// The flags follow the order of the checks, so only the third is set. The second and fourth have
// no frequency either, but they hold no amount and aren't reported.
TEST(MultiCheckTotal, NamesTheChecksThatMissAFrequency) {
    const MultiCheckResult result =
        MultiCheckTotal({{{100_usd, F::kWeekly}, {}, {50_usd, std::nullopt}, {}}});
    EXPECT_FALSE(result.total);
    EXPECT_EQ(result.missedFrequency, (std::array<bool, kCheckCount>{false, false, true, false}));
}

// Two of these amounts together still fit in the 64-bit range and the third goes past it. The
// failure comes back as a flag with no total, not as an exception or a wrapped sum.
TEST(MultiCheckTotal, AmountsBeyondMoneyGiveNoTotal) {
    const Currency huge = Currency::fromRaw(std::numeric_limits<std::int64_t>::max() / 2);
    const MultiCheckResult result =
        MultiCheckTotal({{{huge, F::kMonthly}, {huge, F::kMonthly}, {huge, F::kMonthly}}});
    EXPECT_TRUE(result.overflow);
    EXPECT_FALSE(result.total);
}

}  // namespace
}  // namespace qm
