/*
 * Fixes how money is read, rounded, calculated and written. Currency holds a signed 64-bit count
 * of ten-thousandths, so fromRaw(2) is 0.0002, and the limits of that integer are the limits of
 * money. Parsing reports unusable text as an empty optional, while arithmetic out of range throws
 * MoneyOverflow. Which way a half rounds depends on the operation, so the rules can't be swapped.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <utility>

#include "core/currency.h"

namespace qm {
namespace {

// A dollar sign, well-placed commas and surrounding blanks are accepted, and parentheses mean a
// negative amount. A sign inside parentheses, a comma without digits on both sides, an exponent or
// a second point makes the whole text unreadable; no leading part is salvaged.
TEST(Money, ParsesTypedAndDisplayedForms) {
    struct Case {
        const char* text;
        std::optional<Currency> expected;
    } cases[] = {
        {"500", 500_usd},
        {"1234.5", 1234.5_usd},
        {"$1,234.50", 1234.5_usd},
        {"($12.00)", -12_usd},
        {"-7.65", -7.65_usd},
        {"  42.10 ", 42.1_usd},
        {".5", 0.5_usd},
        {"12.", 12_usd},
        {"0.00005", Currency::fromRaw(0)},   // half of the last place goes to the even one
        {"0.00015", Currency::fromRaw(2)},   // ... here up, to 2
        {"0.000151", Currency::fromRaw(2)},  // more than half goes up
        {"922337203685477.5807", Currency::fromRaw(std::numeric_limits<std::int64_t>::max())},
        {"922337203685477.5808", std::nullopt},  // one past the range
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"$", std::nullopt},
        {"1.2.3", std::nullopt},
        {"12,", std::nullopt},
        {",12", std::nullopt},
        {"--5", std::nullopt},
        {"(-5)", std::nullopt},
        {"1e3", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseMoney(c.text), c.expected) << '"' << c.text << '"';
}

// Rounding happens on the size of the amount, so 0.005 and -0.005 both show one cent. The smallest
// raw value is included because its positive counterpart doesn't fit in 64 bits, so simply
// negating it before formatting would overflow.
TEST(Money, DisplayFormRoundsHalfACentAwayFromZero) {
    struct Case {
        Currency amount;
        const char* shown;
    } cases[] = {
        {1234.5_usd, "$1,234.50"},
        {-12_usd, "($12.00)"},
        {0_usd, "$0.00"},
        {59.562_usd, "$59.56"},
        {3.3333_usd, "$3.33"},
        {0.005_usd, "$0.01"},
        {-0.005_usd, "($0.01)"},
        {0.0049_usd, "$0.00"},
        {1000000_usd, "$1,000,000.00"},
        {Currency::fromRaw(std::numeric_limits<std::int64_t>::min()), "($922,337,203,685,477.58)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatCurrency(c.amount), c.shown);
}

TEST(Money, RoundingRules) {
    EXPECT_EQ(RoundToCents(67.212_usd), 67.21_usd);
    EXPECT_EQ(RoundToCents(12.3456_usd), 12.35_usd);
    EXPECT_EQ(RoundToCents(38.2554_usd), 38.26_usd);
    EXPECT_EQ(RoundToCents(-0.005_usd), -0.01_usd);
    // A product with a rate goes through double and rounds half to even on 1/10000.
    EXPECT_EQ((448.08_usd).times(0.15), 67.212_usd);
    // Exact binary halves of the last place: 312.5, 937.5 and -312.5 ten-thousandths.
    EXPECT_EQ(Currency::fromDouble(0.03125), Currency::fromRaw(312));
    EXPECT_EQ(Currency::fromDouble(0.09375), Currency::fromRaw(938));
    EXPECT_EQ(Currency::fromDouble(-0.03125), Currency::fromRaw(-312));
    // Whole dollars, ties to even.
    EXPECT_EQ(RoundToDollars(12.5_usd), 12_usd);
    EXPECT_EQ(RoundToDollars(13.5_usd), 14_usd);
    EXPECT_EQ(RoundToDollars(-12.5_usd), -12_usd);
    // Just above the half is no longer a tie, so it goes up although 12 is even.
    EXPECT_EQ(RoundToDollars(12.5001_usd), 13_usd);
}

// The integer operators and the ones that go through double each need their own range check. NaN
// and division by zero report the same exception, so a caller has one type to catch.
TEST(Money, OverflowFailsInsteadOfWrapping) {
    const Currency top = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
    EXPECT_THROW(top + 0.0001_usd, MoneyOverflow);
    EXPECT_THROW(-top - 1_usd, MoneyOverflow);
    EXPECT_THROW(top * 2, MoneyOverflow);
    EXPECT_THROW(top.times(1.5), MoneyOverflow);
    EXPECT_THROW(Currency::fromDouble(std::numeric_limits<double>::quiet_NaN()), MoneyOverflow);
    EXPECT_THROW((100_usd).dividedBy(0), MoneyOverflow);
}

// Settings drop trailing zeros, the dollar sign and grouping; AppendFixed4 keeps four decimals and
// adds to the string it is given.
TEST(Money, SettingAndMachineForms) {
    EXPECT_EQ(FormatMoneySetting(500_usd), "500");
    EXPECT_EQ(FormatMoneySetting(12.5_usd), "12.5");
    EXPECT_EQ(FormatMoneySetting(0_usd), "0");
    EXPECT_EQ(FormatMoneySetting(-7.65_usd), "-7.65");
    std::string s;
    AppendFixed4(s, -7.65_usd);
    EXPECT_EQ(s, "-7.6500");
    EXPECT_EQ(FormatNumber(0.06), "0.06");
    EXPECT_EQ(FormatNumber(1.5), "1.5");
}

// An entry of 1 or more is a percentage and a smaller one is already the fraction, so "1" means
// 0.01 but "0.5" means one half. A count must fit 16 bits: 40000 exceeds 32767 and gives nothing.
TEST(Money, PercentEntriesAndCounts) {
    struct Case {
        const char* typed;
        double rate;
    } cases[] = {{"6", 0.06}, {"6.0", 0.06}, {"0.06", 0.06}, {"1", 0.01}, {"0.5", 0.5}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(PercentEntry(*ParseNumber(c.typed)), c.rate) << c.typed;
    EXPECT_EQ(ParseCount("15"), 15);
    EXPECT_EQ(ParseCount("abc"), std::nullopt);
    EXPECT_EQ(ParseCount("40000"), std::nullopt);
}

// A count typed with decimals is rounded, halves to the even count.
TEST(Money, CountsRoundHalvesToEven) {
    const std::pair<const char*, std::int16_t> cases[] = {{"2.5", 2}, {"3.5", 4}, {"2.6", 3},
                                                          {"2.4", 2}, {"0.5", 0}, {"-2.5", -2}};
    for (const auto& [typed, count] : cases)
        EXPECT_EQ(ParseCount(typed), std::optional<std::int16_t>(count)) << typed;
}

}  // namespace
}  // namespace qm
