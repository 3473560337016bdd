#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

#include "core/brackets.h"
#include "core/currency.h"
#include "core/frequency.h"
#include "states/state_framework.h"

namespace qm {

// The bound of a table's last row, which has none.
inline constexpr Currency kNoBound = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());

// One frequency column of a printed row: the row's upper bound and its base.
struct PeriodCell {
    Currency bound;
    Currency base;
};

// One printed row of a per-period table: its rate and a cell per frequency column.
struct PeriodRow {
    double rate;
    PerFrequency<PeriodCell> cells;
};

// The bracket rows of each frequency column.
template <std::size_t N>
using PeriodBrackets = std::array<std::array<BracketRow, N>, 4>;

// Splits a printed table into the bracket rows of each frequency: a row's excess is taken over
// the bound of the row before it, the first row's over 0.
template <std::size_t N>
constexpr PeriodBrackets<N> ByFrequency(const std::array<PeriodRow, N>& table) {
    PeriodBrackets<N> out{};
    for (std::size_t f = 0; f < out.size(); ++f) {
        for (std::size_t i = 0; i < N; ++i) {
            out[f][i] = BracketRow{i == 0 ? Currency{} : table[i - 1].cells.columns[f].bound,
                                   table[i].cells.columns[f].base, table[i].rate};
        }
    }
    return out;
}

// Every frequency's rows with their open bases filled in.
template <std::size_t N>
PeriodBrackets<N> WithOpenBases(PeriodBrackets<N> table) {
    for (auto& rows : table)
        FillOpenBases(rows);
    return table;
}

// Tables chosen by the federal status: married (0), single (1).
using StatusTables = std::array<const BracketTable*, 2>;

// The method several states share: an exemption amount per worksheet exemption, state gross less
// that amount, then the per-period table of the federal status. Gives the tax before the common
// end.
inline Currency ExemptionThenBrackets(StateContext& ctx, const PerFrequency<Currency>& perExemption,
                                      const StatusTables& tables) {
    PayRecord& r = ctx.rec;
    r.StateExemptionAmount = perExemption[ctx.frequency].times(ctx.exemptionCount);
    StateBase(ctx);
    ctx.stateTaxableWages = StateGross(ctx) - r.StateExemptionAmount;
    return TableTax(*tables[static_cast<std::size_t>(ctx.filingStatus)], ctx.frequency,
                    ctx.stateTaxableWages);
}

}  // namespace qm
