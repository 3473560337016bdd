#include "worksheets/w4_worksheets.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace qm::w4 {
namespace {

// Ticks count one each and are added to the two numeric entries before the sum is rounded, so A,
// B, D 2 and G 1 give 1 + 1 + 2 + 1 = 5. Rounding comes last: a tick and 2.5 make 3.5, which goes
// to 4, while rounding 2.5 first would give 2 + 1 = 3.
TEST(W4PersonalAllowances, LineH) {
    struct Case {
        const char* name;
        PersonalAllowancesEntries entries;
        std::optional<std::int16_t> lineH;
    } cases[] = {
        {"nothing ticked and both boxes blank", {}, 0},
        {"A and B ticked, D 2, G 1", {true, true, false, 2, false, false, 1}, 5},
        {"every tick counts one", {true, true, true, 0, true, true, 0}, 5},
        {"D 2.5 rounds half to even, down", {false, false, false, 2.5, false, false, 0}, 2},
        {"D 3.5 rounds half to even, up", {false, false, false, 3.5, false, false, 0}, 4},
        {"D 2.5 and a tick make 3.5, up", {true, false, false, 2.5, false, false, 0}, 4},
        {"a sum past 16 bits gives nothing", {false, false, false, 32767, false, false, 1}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PersonalAllowancesLineH(c.entries), c.lineH) << c.name;
}

TEST(W4Deductions, Line3FromLines1And2) {
    const Currency single = kStandardDeductions1998[2].amount;
    EXPECT_EQ(single, 4250_usd);
    EXPECT_EQ(DeductionsLine3(10000_usd, single), 5750_usd);
    EXPECT_EQ(DeductionsLine3(0_usd, single), 0_usd);
    EXPECT_EQ(DeductionsLine3(4249.99_usd, single), 0_usd);
    EXPECT_EQ(DeductionsLine3(4250_usd, single), 0_usd);
}

TEST(W4Deductions, Lines5To10) {
    struct Case {
        const char* name;
        DeductionsEntries entries;
        Currency line5, line7, line7Shown;
        std::int16_t line8, line10;
    } cases[] = {
        {"the worked figures",
         {5750_usd, 1000_usd, 500_usd, 3},
         6750_usd,
         6250_usd,
         6250_usd,
         2,
         5},
        {"line 6 over line 5 floors the shown line 7",
         {1000_usd, 0_usd, 1500_usd, 3},
         1000_usd,
         -500_usd,
         0_usd,
         0,
         3},
        {"line 7 exactly 2,500 gives one",
         {2500_usd, 0_usd, 0_usd, 0},
         2500_usd,
         2500_usd,
         2500_usd,
         1,
         1},
        {"one cent less gives none",
         {2499.99_usd, 0_usd, 0_usd, 0},
         2499.99_usd,
         2499.99_usd,
         2499.99_usd,
         0,
         0},
        {"line 5 is read back in whole cents",
         {2499.995_usd, 0_usd, 0_usd, 0},
         2499.995_usd,
         2500_usd,
         2500_usd,
         1,
         1},
        {"fractions of 2,500 are dropped",
         {7499.99_usd, 0_usd, 0_usd, 2},
         7499.99_usd,
         7499.99_usd,
         7499.99_usd,
         2,
         4},
    };
    for (const auto& c : cases) {
        const auto r = DeductionsAndAdjustments(c.entries);
        // The assertion must precede the dereferences below, since reading an empty optional is
        // undefined; it also ends the test, skipping later cases.
        ASSERT_TRUE(r.has_value()) << c.name;
        EXPECT_EQ(r->line5, c.line5) << c.name;
        EXPECT_EQ(r->line7, c.line7) << c.name;
        EXPECT_EQ(r->line7Shown, c.line7Shown) << c.name;
        EXPECT_EQ(r->line8, c.line8) << c.name;
        EXPECT_EQ(r->line10, c.line10) << c.name;
    }
}

TEST(W4Deductions, OutOfRangeGivesNothing) {
    // Line 8 past 16 bits, and line 10 past 16 bits.
    EXPECT_FALSE(DeductionsAndAdjustments({2500_usd * 40000, 0_usd, 0_usd, 0}).has_value());
    EXPECT_FALSE(DeductionsAndAdjustments({2500_usd, 0_usd, 0_usd, 32767}).has_value());
    const Currency huge = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(DeductionsAndAdjustments({huge, huge, 0_usd, 0}).has_value());
}

TEST(W4TwoJob, TableOnePicks) {
    struct Case {
        const char* name;
        std::int16_t line1;
        TableColumn column;
        std::string_view row;
        TableOnePick pick;
    } cases[] = {
        {"3 vs 3: line 3 is 0, the rest does not apply",
         3,
         TableColumn::kMarriedFilingJointly,
         "$12,001 - $18,000",
         {3, 0, 3, false}},
        {"2 vs 9: line 3 is 0, on to page 2",
         2,
         TableColumn::kMarriedFilingJointly,
         "$43,001 - $54,000",
         {9, 0, 9, true}},
        {"12 vs 9 compares as numbers",
         12,
         TableColumn::kAllOthers,
         "$85,001 - $100,000",
         {9, 3, 9, false}},
        {"the first row gives 0, line 3 is line 1",
         4,
         TableColumn::kAllOthers,
         "0 - $5,000",
         {0, 4, 0, false}},
        {"the last married row",
         0,
         TableColumn::kMarriedFilingJointly,
         "$110,001 and over",
         {15, 0, 15, true}},
    };
    for (const auto& c : cases) {
        // Stays -1 when no caption matches, so a mistyped row in a case stops at the assertion
        // instead of being picked as a number.
        std::int16_t number = -1;
        for (const TableOneRow& row : TableOne(c.column))
            if (row.wages == c.row) number = row.number;
        ASSERT_GE(number, 0) << c.name;
        const TableOnePick pick = PickTableOne(c.line1, number);
        EXPECT_EQ(pick.line2, c.pick.line2) << c.name;
        EXPECT_EQ(pick.line3, c.pick.line3) << c.name;
        EXPECT_EQ(pick.line4, c.pick.line4) << c.name;
        EXPECT_EQ(pick.nextPageEnabled, c.pick.nextPageEnabled) << c.name;
    }
}

TEST(W4TwoJob, Lines6To9) {
    struct Case {
        const char* name;
        std::int16_t line4, line5;
        Currency line7;
        int paydays;
        std::int16_t line6;
        Currency line8;
        std::optional<Currency> line9;
    } cases[] = {
        {"7 x 400 over 26 paydays, held to four decimals", 9, 2, 400_usd, 26, 7, 2800_usd,
         107.6923_usd},
        {"one payday: line 9 is line 8", 9, 2, 400_usd, 1, 7, 2800_usd, 2800_usd},
        {"page 2 before a Table 1 pick: line 6 is 0, not negative", 0, 3, 400_usd, 26, 0, 0_usd,
         0_usd},
        {"366 paydays is the most", 4, 3, 1070_usd, 366, 1, 1070_usd, 2.9235_usd},
        {"0 paydays gives no line 9", 4, 3, 840_usd, 0, 1, 840_usd, {}},
        {"367 paydays gives no line 9", 4, 3, 840_usd, 367, 1, 840_usd, {}},
    };
    for (const auto& c : cases) {
        const std::int16_t line6 = TwoJobLine6(c.line4, c.line5);
        EXPECT_EQ(line6, c.line6) << c.name;
        const Currency line8 = TwoJobLine8(line6, c.line7);
        EXPECT_EQ(line8, c.line8) << c.name;
        EXPECT_EQ(TwoJobLine9(line8, c.paydays), c.line9) << c.name;
    }
}

TEST(W4TwoJob, TableTwoPickTakesLine3OnlyAfterATableOnePick) {
    EXPECT_EQ(AllowancesAfterTableTwoPick(5, 2, true), 2);
    EXPECT_EQ(AllowancesAfterTableTwoPick(5, 2, false), 5);
}

// The tables as printed: Table 1 numbers are the row positions, the wage bands run upward and
// end in an open band, Table 2 amounts grow.
TEST(W4Tables, RowsAreInPrintedOrder) {
    for (TableColumn column : {TableColumn::kMarriedFilingJointly, TableColumn::kAllOthers}) {
        const auto rows = TableOne(column);
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].number, static_cast<std::int16_t>(i)) << rows[i].wages;
        EXPECT_TRUE(rows.front().wages.starts_with("0 - ")) << rows.front().wages;
        EXPECT_TRUE(rows.back().wages.ends_with(" and over")) << rows.back().wages;
    }
    // As numbers equal positions, 16 rows make 15 the highest married number, the one the last
    // Table 1 case expects.
    EXPECT_EQ(TableOne(TableColumn::kMarriedFilingJointly).size(), 16u);
    EXPECT_EQ(TableOne(TableColumn::kAllOthers).size(), 11u);
    for (std::size_t i = 1; i < kTableTwo1998.size(); ++i)
        EXPECT_GT(kTableTwo1998[i].amount, kTableTwo1998[i - 1].amount);
    EXPECT_EQ(TableTwoWages(kTableTwo1998[0], TableColumn::kAllOthers), "0 - $30,000");
    // Each standard deduction's caption names its amount.
    for (const StandardDeduction& d : kStandardDeductions1998)
        EXPECT_TRUE(d.caption.starts_with(FormatCurrency(d.amount).substr(0, 6))) << d.caption;
}

}  // namespace
}  // namespace qm::w4
