#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/currency.h"

// The look-up data of the 1998 Form W-4 worksheets, row for row as printed on the form.
namespace qm::w4 {

// Deductions and Adjustments Worksheet, line 2: the 1998 standard deduction by filing status,
// whole dollars. Indexed by the screen's option number; the screen lists them from index 3 at the
// top down to index 0.
struct StandardDeduction {
    std::string_view caption;
    Currency amount;
};
inline constexpr std::array<StandardDeduction, 4> kStandardDeductions1998 = {{
    {"$7,100 if married filing jointly or qualifying widow(er)", 7100_usd},
    {"$6,250 if head of household", 6250_usd},
    {"$4,250 if single", 4250_usd},
    {"$3,550 if married filing separately", 3550_usd},
}};

// The two columns of Tables 1 and 2.
enum class TableColumn : int { kMarriedFilingJointly = 0, kAllOthers = 1 };
inline constexpr std::array<std::string_view, 2> kTableColumnCaptions = {"Married Filing Jointly",
                                                                         "All Others"};

// Two-Earner/Two-Job Worksheet, Table 1 (1998): allowances to take off by the annual wages of the
// LOWEST paying job. A row's number is its position in the column, counting from 0.
struct TableOneRow {
    std::string_view wages;
    std::int16_t number;
};
inline constexpr std::array<TableOneRow, 16> kTableOneMarriedFilingJointly1998 = {{
    {"0 - $4,000", 0},
    {"$4,001 - $7,000", 1},
    {"$7,001 - $12,000", 2},
    {"$12,001 - $18,000", 3},
    {"$18,001 - $24,000", 4},
    {"$24,001 - $28,000", 5},
    {"$28,001 - $33,000", 6},
    {"$33,001 - $38,000", 7},
    {"$38,001 - $43,000", 8},
    {"$43,001 - $54,000", 9},
    {"$54,001 - $62,000", 10},
    {"$62,001 - $70,000", 11},
    {"$70,001 - $85,000", 12},
    {"$85,001 - $100,000", 13},
    {"$100,001 - $110,000", 14},
    {"$110,001 and over", 15},
}};
inline constexpr std::array<TableOneRow, 11> kTableOneAllOthers1998 = {{
    {"0 - $5,000", 0},
    {"$5,001 - $11,000", 1},
    {"$11,001 - $16,000", 2},
    {"$16,001 - $21,000", 3},
    {"$21,001 - $25,000", 4},
    {"$25,001 - $42,000", 5},
    {"$42,001 - $55,000", 6},
    {"$55,001 - $70,000", 7},
    {"$70,001 - $85,000", 8},
    {"$85,001 - $100,000", 9},
    {"$100,001 and over", 10},
}};

// Two-Earner/Two-Job Worksheet, Table 2 (1998): the annual amount, whole dollars, by the wages of
// the HIGHEST paying job; one amount serves both columns of a row.
struct TableTwoRow {
    std::string_view marriedFilingJointly;
    std::string_view allOthers;
    Currency amount;
};
inline constexpr std::array<TableTwoRow, 5> kTableTwo1998 = {{
    {"0 - $50,000", "0 - $30,000", 400_usd},
    {"$50,001 - $100,000", "$30,001 - $60,000", 760_usd},
    {"$100,001 - $130,000", "$60,001 - $120,000", 840_usd},
    {"$130,001 - $240,000", "$120,001 - $250,000", 970_usd},
    {"$240,001 and over", "$250,001 and over", 1070_usd},
}};

// The Table 1 column a user picks from.
inline std::span<const TableOneRow> TableOne(TableColumn column) {
    if (column == TableColumn::kAllOthers) return kTableOneAllOthers1998;
    return kTableOneMarriedFilingJointly1998;
}

inline std::string_view TableTwoWages(const TableTwoRow& row, TableColumn column) {
    return column == TableColumn::kAllOthers ? row.allOthers : row.marriedFilingJointly;
}

}  // namespace qm::w4
