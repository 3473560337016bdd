#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

#include "core/brackets.h"
#include "core/currency.h"
#include "states/state_framework.h"

namespace qm {

// Per-period tables print one column group per frequency code 0-3.
inline constexpr std::size_t kPeriodColumns = 4;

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
    std::array<PeriodCell, kPeriodColumns> cells;
};

// The bracket rows of each frequency code.
template <std::size_t N>
using PeriodBrackets = std::array<std::array<BracketRow, N>, kPeriodColumns>;

// Splits a printed table into the bracket rows of each frequency: a row's excess is taken over
// the bound of the row before it, the first row's over 0.
template <std::size_t N>
constexpr PeriodBrackets<N> ByFrequency(const std::array<PeriodRow, N>& table) {
    PeriodBrackets<N> out{};
    for (std::size_t f = 0; f < kPeriodColumns; ++f)
        for (std::size_t i = 0; i < N; ++i)
            out[f][i] = BracketRow{i == 0 ? Currency{} : table[i - 1].cells[f].bound,
                                   table[i].cells[f].base, table[i].rate};
    return out;
}

// Every frequency's rows with their open bases filled in.
template <std::size_t N>
PeriodBrackets<N> WithOpenBases(PeriodBrackets<N> table) {
    for (auto& rows : table)
        FillOpenBases(rows);
    return table;
}

// The tax of a wage from the rows of one frequency.
template <std::size_t N>
Currency PeriodTax(const PeriodBrackets<N>& table, int frequency, Currency wage, BoundRule rule) {
    return TableTax(table[frequency], wage, rule);
}

// Tables chosen by the federal status: married (0), single (1).
template <std::size_t N>
using StatusTables = std::array<PeriodBrackets<N>, 2>;

// The method several states share: an exemption amount per worksheet exemption, state gross less
// that amount, then the per-period table of the federal status. Gives the tax before the common
// end.
template <std::size_t N>
Currency ExemptionThenBrackets(StateContext& ctx,
                               const std::array<Currency, kPeriodColumns>& perExemption,
                               const StatusTables<N>& tables, BoundRule rule) {
    PayRecord& r = ctx.rec;
    r.StateExemptionAmount = perExemption[ctx.frequency].times(ctx.exemptionCount);
    StateBase(ctx);
    ctx.stateTaxableWages = StateGross(ctx) - r.StateExemptionAmount;
    return PeriodTax(tables[ctx.filingStatus], ctx.frequency, ctx.stateTaxableWages, rule);
}

}  // namespace qm
