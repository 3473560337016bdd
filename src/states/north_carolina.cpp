#include <array>
#include <cstddef>
#include <span>

#include "core/brackets.h"
#include "states/period_tables.h"
#include "states/state_procedures.h"
#include "states/state_status.h"

namespace qm {

namespace {

// Statuses of the options screen, in the order of the tables below.
enum NcStatus : std::size_t { kSingle = 0, kMarried = 1, kHeadOfHousehold = 2 };

// Wages (before exemptions) at which the amount per dependent drops from high to low; one row
// per status, frequency codes 0-3.
constexpr std::array<PerFrequency<Currency>, 3> kThreshold{{
    {1153.85_usd, 2500_usd, 2307.69_usd, 5000_usd},
    {961.54_usd, 2083.33_usd, 1923.08_usd, 4166.67_usd},
    {1538.46_usd, 3333.33_usd, 3076.92_usd, 6666.67_usd},
}};
constexpr PerFrequency<Currency> kHighPerDependent{48.08_usd, 104.17_usd, 96.15_usd, 208.33_usd};
constexpr PerFrequency<Currency> kLowPerDependent{38.46_usd, 83.33_usd, 76.92_usd, 166.67_usd};

// A row's tax is rate x the whole taxable wage less a subtraction; row 1 has no tax.
struct NcCell {
    Currency bound;
    Currency subtract;
};
struct NcRow {
    double rate;
    PerFrequency<NcCell> cells;
};

// Bracket tables by status; "not over" bounds (a wage on a bound stays in the lower row).
// Cells: Weekly, Twice a month, Every two weeks, Monthly.
constexpr std::array<std::array<NcRow, 4>, 3> kTables{{
    // Single
    {{
        {0.0, {{57.69_usd, 0_usd}, {125_usd, 0_usd}, {115.39_usd, 0_usd}, {250_usd, 0_usd}}},
        {0.06,
         {{302.88_usd, 3.46_usd},
          {656.25_usd, 7.50_usd},
          {605.77_usd, 6.93_usd},
          {1312.50_usd, 15_usd}}},
        {0.07,
         {{1211.54_usd, 6.49_usd},
          {2625_usd, 14.06_usd},
          {2423.08_usd, 12.98_usd},
          {5250_usd, 28.13_usd}}},
        {0.0775,
         {{kNoBound, 15.58_usd},
          {kNoBound, 33.75_usd},
          {kNoBound, 31.15_usd},
          {kNoBound, 67.51_usd}}},
    }},
    // Married
    {{
        {0.0, {{48.08_usd, 0_usd}, {104.17_usd, 0_usd}, {96.15_usd, 0_usd}, {208.33_usd, 0_usd}}},
        {0.06,
         {{252.40_usd, 2.88_usd},
          {546.88_usd, 6.25_usd},
          {504.81_usd, 5.77_usd},
          {1093.75_usd, 12.50_usd}}},
        {0.07,
         {{1009.62_usd, 5.41_usd},
          {2187.50_usd, 11.72_usd},
          {2019.23_usd, 10.82_usd},
          {4375_usd, 23.43_usd}}},
        {0.0775,
         {{kNoBound, 12.98_usd},
          {kNoBound, 28.13_usd},
          {kNoBound, 25.96_usd},
          {kNoBound, 56.24_usd}}},
    }},
    // Head of household
    {{
        {0.0, {{84.62_usd, 0_usd}, {183.33_usd, 0_usd}, {169.23_usd, 0_usd}, {366.67_usd, 0_usd}}},
        {0.06,
         {{411.54_usd, 5.07_usd},
          {891.67_usd, 11_usd},
          {823.08_usd, 10.15_usd},
          {1783.33_usd, 22_usd}}},
        {0.07,
         {{1623.08_usd, 9.19_usd},
          {3516.67_usd, 19.92_usd},
          {3246.15_usd, 18.39_usd},
          {7033.33_usd, 39.83_usd}}},
        {0.0775,
         {{kNoBound, 21.36_usd},
          {kNoBound, 46.30_usd},
          {kNoBound, 42.74_usd},
          {kNoBound, 92.58_usd}}},
    }},
}};

// The rows of one status and frequency as the evaluator takes them: each starts over the bound
// of the row before, and its tax is rate x the whole wage plus a base that is the subtraction.
using NcRows = std::array<BracketRow, 4>;
constexpr std::array<NcRows, 4> RowsOf(const std::array<NcRow, 4>& table) {
    std::array<NcRows, 4> out{};
    for (std::size_t f = 0; f < out.size(); ++f) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            out[f][i] = BracketRow{i == 0 ? Currency{} : table[i - 1].cells.columns[f].bound,
                                   -table[i].cells.columns[f].subtract, table[i].rate,
                                   BoundRule::OverNotOver, RateOf::WholeWage};
        }
    }
    return out;
}

constexpr std::array<std::array<NcRows, 4>, 3> kRows{
    RowsOf(kTables[kSingle]), RowsOf(kTables[kMarried]), RowsOf(kTables[kHeadOfHousehold])};
constexpr std::array<BracketTable, 3> kBrackets{
    PeriodTable("North Carolina, 1998 withholding, single, per period", BoundRule::OverNotOver,
                FrequencyColumns(kRows[kSingle])),
    PeriodTable("North Carolina, 1998 withholding, married, per period", BoundRule::OverNotOver,
                FrequencyColumns(kRows[kMarried])),
    PeriodTable("North Carolina, 1998 withholding, head of household, per period",
                BoundRule::OverNotOver, FrequencyColumns(kRows[kHeadOfHousehold])),
};
constexpr std::array<const BracketTable*, 3> kTableList{&kBrackets[0], &kBrackets[1],
                                                        &kBrackets[2]};

// The options screen offers Single (0), Married (3) and Head of household (9); a status chosen
// for another state counts as the first of these.
NcStatus StatusOf(std::int16_t stateTable) {
    if (IsStatus(stateTable, StateStatus::MarriedBothSpouses)) return kMarried;
    if (IsStatus(stateTable, StateStatus::HeadOfHousehold)) return kHeadOfHousehold;
    return kSingle;
}

}  // namespace

void NCarolina(StateContext& ctx) {
    PayRecord& r = ctx.rec;
    const PayFrequency f = ctx.frequency;
    const NcStatus status = StatusOf(r.StateTable);
    StateBase(ctx);
    ctx.stateTaxableWages = StateGross(ctx);

    // Each dependent is worth less once the wages reach the status threshold.
    const Currency perDependent =
        ctx.stateTaxableWages < kThreshold[status][f] ? kHighPerDependent[f] : kLowPerDependent[f];
    r.StateExemptionAmount = perDependent.times(r.StateDependents);
    ctx.stateTaxableWages -= r.StateExemptionAmount;

    CommonEnd(ctx, TableTax(kBrackets[status], f, ctx.stateTaxableWages));
}

TableList NorthCarolinaTables() {
    return kTableList;
}

}  // namespace qm
