#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "core/currency.h"
#include "core/frequency.h"

namespace qm {

// How a wage equal to a row's lower bound is placed.
enum class BoundRule : std::uint8_t {
    // "Over A, not over B": a wage equal to a bound stays in the lower row.
    OverNotOver,
    // "At least A, less than B": a wage equal to a bound moves up to the row that starts there.
    AtLeastLessThan,
    // Printed bounds that mix the two: each row names the rule of its own lower bound in a
    // member `lowerRule` (OverNotOver or AtLeastLessThan).
    PerRow,
};

// What a row's rate is taken of.
enum class RateOf : std::uint8_t {
    // The excess over the row's lower bound: base + rate x (wage - lower), in one double figure.
    Excess,
    // The whole wage: base + rate x wage, in one double figure (the base is then the printed
    // subtraction, negative).
    WholeWage,
    // The whole wage, the product brought to 1/10000 before the base is added.
    WholeWageRounded,
};

// One printed row of a bracket table.
struct BracketRow {
    Currency lower;
    Currency base;
    double rate;
    // Read only in tables whose rule is BoundRule::PerRow.
    BoundRule lowerRule = BoundRule::OverNotOver;
    RateOf rateOf = RateOf::Excess;
};

// Index of the row a wage falls in. Rows are in printed order, lowest first; a wage below the
// second row's bound is in the first row whatever the first row's own bound says.
template <class Row>
constexpr std::size_t FindBracketIndex(std::span<const Row> rows, Currency wage, BoundRule rule) {
    std::size_t found = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        BoundRule rowRule = rule;
        if constexpr (requires(const Row& row) { BoundRule{row.lowerRule}; }) {
            if (rule == BoundRule::PerRow) rowRule = rows[i].lowerRule;
        }
        const bool reaches =
            rowRule == BoundRule::OverNotOver ? wage > rows[i].lower : wage >= rows[i].lower;
        if (!reaches) break;
        found = i;
    }
    return found;
}

// The tax one row gives for a wage, the wage taken exactly and the rest in double precision,
// brought back to 1/10000.
inline Currency BracketTax(const BracketRow& row, Currency wage) {
    switch (row.rateOf) {
        case RateOf::WholeWage:
            return Currency::fromDouble(row.base.toDouble() + wage.toDouble() * row.rate);
        case RateOf::WholeWageRounded:
            return wage.times(row.rate) + row.base;
        case RateOf::Excess:
            break;
    }
    return Currency::fromDouble(row.base.toDouble() + (wage - row.lower).toDouble() * row.rate);
}

// Whether a table's figures are for one pay period (a column per frequency) or for a year.
enum class TablePeriod : std::uint8_t { PerPayPeriod, Yearly };

// What a table gives: a tax, or (credit tables) the fraction of a tax its row names in `rate`.
enum class TableKind : std::uint8_t { Tax, CreditFraction };

// A bracket table as printed: its rows per frequency (a yearly table has the same rows in every
// column), how a wage on a bound is placed, and where its figures come from. Every table of the
// program is one of these and is reachable from TaxTables() (federal.h) or the state list, so the
// table integrity test sees it.
struct BracketTable {
    std::string_view source;
    TablePeriod period;
    BoundRule rule;
    PerFrequency<std::span<const BracketRow>> rows;
    TableKind kind = TableKind::Tax;
};

// A per-period table: the rows of each frequency column.
constexpr BracketTable PeriodTable(std::string_view source, BoundRule rule,
                                   PerFrequency<std::span<const BracketRow>> rows,
                                   TableKind kind = TableKind::Tax) {
    return {source, TablePeriod::PerPayPeriod, rule, rows, kind};
}

// A yearly table: one set of rows, whatever the frequency.
constexpr BracketTable YearlyTable(std::string_view source, BoundRule rule,
                                   std::span<const BracketRow> rows,
                                   TableKind kind = TableKind::Tax) {
    return {source, TablePeriod::Yearly, rule, {rows, rows, rows, rows}, kind};
}

// The columns of rows printed per frequency, weekly first, as a per-period table takes them.
template <class Columns>
constexpr PerFrequency<std::span<const BracketRow>> FrequencyColumns(const Columns& columns) {
    return {columns[0], columns[1], columns[2], columns[3]};
}

// The row of the table that covers a wage. A yearly table ignores the frequency.
inline const BracketRow& TableRow(const BracketTable& table, PayFrequency frequency,
                                  Currency wage) {
    const std::span<const BracketRow> rows = table.rows[frequency];
    return rows[FindBracketIndex(rows, wage, table.rule)];
}

// The index of that row, for procedures that treat the first row apart.
inline std::size_t TableRowIndex(const BracketTable& table, PayFrequency frequency, Currency wage) {
    return FindBracketIndex(table.rows[frequency], wage, table.rule);
}

// The one evaluator of bracket tables: the tax of a wage from the row that covers it.
inline Currency TableTax(const BracketTable& table, PayFrequency frequency, Currency wage) {
    return BracketTax(TableRow(table, frequency, wage), wage);
}

// The same for a yearly table.
inline Currency TableTax(const BracketTable& table, Currency wage) {
    return TableTax(table, PayFrequency::Weekly, wage);
}

// The fraction a credit table names for a wage.
inline double TableFraction(const BracketTable& table, Currency wage) {
    return TableRow(table, PayFrequency::Weekly, wage).rate;
}

// Marks a row whose base the printed table leaves open (see FillOpenBases).
inline constexpr Currency kOpenBase = Currency::fromRaw(std::numeric_limits<std::int64_t>::min());

// An open base becomes the tax the row before reaches at the open row's lower bound, in whole
// cents, so the table stays continuous where it was not printed.
inline void FillOpenBases(std::span<BracketRow> rows) {
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].base == kOpenBase) {
            rows[i].base = RoundToCents(BracketTax(rows[i - 1], rows[i].lower));
        }
    }
}

// Every table a group of states (or the federal step) uses.
using TableList = std::span<const BracketTable* const>;

}  // namespace qm
