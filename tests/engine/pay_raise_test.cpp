// The raise dialog's arithmetic: the present hourly wage and what OK makes of the raise.
#include "core/pay_raise.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Income is read as money, so the displayed form with a dollar sign and comma works too. The wage
// keeps four decimals, not cents: 1000 / 173.33 gives 5.7693.
TEST(HourlyWage, IncomeOverHours) {
    EXPECT_EQ(HourlyWage("500", "40"), std::optional<Currency>(12.5_usd));
    EXPECT_EQ(HourlyWage("$1,000.00", "40"), std::optional<Currency>(25_usd));
    EXPECT_EQ(HourlyWage("1000", "173.33"),
              std::optional<Currency>(Currency::fromDouble(1000 / 173.33)));
}

// Zero hours would divide by zero, and zero income counts as none entered. Unreadable text in
// either box has the same result as a blank one.
TEST(HourlyWage, NoneWithoutIncomeOrHours) {
    for (const auto& [income, hours] : {std::pair{"0", "40"},
                                        {"", "40"},
                                        {"500", ""},
                                        {"500", "0"},
                                        {"500", "forty"},
                                        {"abc", "40"}})
        EXPECT_EQ(HourlyWage(income, hours), std::nullopt) << income << " / " << hours;
}

// The entries are, in order, the raise, the new wage, the present hourly wage, the hours and the
// gross pay. The two strings are what the boxes show afterwards, so text that can't be read must
// come back unchanged.
struct RaiseCase {
    const char* what;
    RaiseEntries in;
    std::string percent;
    std::string newWage;
    // Empty means the gross pay is left alone, unlike zero, which would replace it.
    std::optional<Currency> adjusted;
};

// With a present wage the raise goes through the hourly rate: 12.50 x 1.03 = 12.875, times 40
// hours = 515. A typed new wage wins: 12.875 gives 515, though 5 percent would give 525. Without a
// present wage the gross itself is raised, 500 x 1.03.
TEST(ApplyRaise, Cases) {
    const RaiseCase cases[] = {
        {"3 is a percentage; the new wage from Old decides the gross",
         {"3", "", 12.5_usd, "40", 500_usd},
         "0.03",
         "12.875",
         515_usd},
        {"1 is one percent, not a hundred",
         {"1", "", 12.5_usd, "40", 500_usd},
         "0.01",
         "12.625",
         505_usd},
        {"a fraction stays as typed",
         {".05", "", 12.5_usd, "40", 500_usd},
         ".05",
         "13.125",
         525_usd},
        {"a new wage in its box decides over the percentage",
         {"5", "12.875", 12.5_usd, "40", 500_usd},
         "0.05",
         "12.875",
         515_usd},
        {"without Old the percentage raises the gross",
         {"3", "", std::nullopt, "40", 500_usd},
         "0.03",
         "",
         515_usd},
        {"blank raise is 0", {"", "", std::nullopt, "40", 500_usd}, "0", "", 500_usd},
        {"blank hours make a new wage pay nothing",
         {"3", "20", 12.5_usd, "", 500_usd},
         "0.03",
         "20",
         0_usd},
        {"an unreadable raise and no new wage change nothing",
         {"three", "", 12.5_usd, "40", 500_usd},
         "three",
         "",
         std::nullopt},
        {"an unreadable new wage leaves the percentage's gross",
         {"3", "x", 12.5_usd, "40", 500_usd},
         "0.03",
         "x",
         515_usd},
    };
    for (const RaiseCase& c : cases) {
        const RaiseResult r = ApplyRaise(c.in);
        EXPECT_EQ(r.percent, c.percent) << c.what;
        EXPECT_EQ(r.newWage, c.newWage) << c.what;
        EXPECT_EQ(r.adjustedWages, c.adjusted) << c.what;
    }
}

// Read as a percentage, the entry is a rate of 10^13, and 500 times that is beyond the money
// range. The result is empty; no exception reaches the caller.
TEST(ApplyRaise, AmountsOutOfRangeChangeNothing) {
    const RaiseResult r = ApplyRaise({"1000000000000000", "", std::nullopt, "40", 500_usd});
    EXPECT_EQ(r.adjustedWages, std::nullopt);
}

}  // namespace
}  // namespace qm
