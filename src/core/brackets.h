#pragma once

#include <cstddef>
#include <limits>
#include <span>

#include "core/currency.h"

namespace qm {

// How a wage equal to a row's lower bound is placed.
enum class BoundRule {
    // "Over A, not over B": a wage equal to a bound stays in the lower row.
    OverNotOver,
    // "At least A, less than B": a wage equal to a bound moves up to the row that starts there.
    AtLeastLessThan,
    // Printed bounds that mix the two: each row names the rule of its own lower bound in a
    // member `lowerRule` (OverNotOver or AtLeastLessThan).
    PerRow,
};

// One printed row of a bracket table: the tax is base + rate x (wage - lower).
struct BracketRow {
    Currency lower;
    Currency base;
    double rate;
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

template <class Row>
constexpr const Row& FindBracket(std::span<const Row> rows, Currency wage, BoundRule rule) {
    return rows[FindBracketIndex(rows, wage, rule)];
}

// base + rate x (wage - lower), the excess taken exactly, the rest in double precision, and the
// sum brought back to 1/10000.
inline Currency BracketTax(const BracketRow& row, Currency wage) {
    return Currency::fromDouble(row.base.toDouble() + (wage - row.lower).toDouble() * row.rate);
}

// The tax of a wage from the row of the table that covers it.
inline Currency TableTax(std::span<const BracketRow> rows, Currency wage, BoundRule rule) {
    return BracketTax(FindBracket(rows, wage, rule), wage);
}

// Marks a row whose base the printed table leaves open (see FillOpenBases).
inline constexpr Currency kOpenBase = Currency::fromRaw(std::numeric_limits<std::int64_t>::min());

// An open base becomes the tax the row before reaches at the open row's lower bound, in whole
// cents, so the table stays continuous where it was not printed.
inline void FillOpenBases(std::span<BracketRow> rows) {
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i].base == kOpenBase)
            rows[i].base = RoundToCents(BracketTax(rows[i - 1], rows[i].lower));
}

}  // namespace qm
