#pragma once

#include <cstddef>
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

}  // namespace qm
