#include <array>
#include <cstdint>
#include <span>

#include "core/brackets.h"
#include "states/state_procedures.h"
#include "states/state_status.h"

namespace qm {

namespace {

using FrequencyRow = PerFrequency<Currency>;

// Standard deduction per period by state status; the personal exemption is a multiple of it.
struct StatusRow {
    StateStatus status;
    FrequencyRow standardDeduction;
    std::int64_t exemptionMultiple;
};
constexpr std::array<StatusRow, 3> kStatus{{
    {StateStatus::Single, {44.25_usd, 95.75_usd, 88.5_usd, 191.5_usd}, 1},  // Single
    {StateStatus::MarriedBothSpouses,
     {57.5_usd, 125_usd, 115_usd, 250_usd},
     1},  // Married, claiming for both spouses
    {StateStatus::MarriedFilingSeparately,
     {28.75_usd, 62.5_usd, 57.5_usd, 125_usd},
     2},  // Married filing separately
}};

constexpr FrequencyRow kPerDependent{48_usd, 104_usd, 96_usd, 208_usd};

// Bracket tables, at least / less than: a wage equal to a bound moves up to the row that starts
// there. Each row is {lower = the bound of the row above, base, rate}; the first row also takes
// negative wages.
using Brackets = std::array<BracketRow, 6>;

// Federal status single, by frequency.
constexpr std::array<Brackets, 4> kSingleRows{{
    {{{0_usd, 0_usd, 0.01},
      {14.5_usd, 0.15_usd, 0.02},
      {43.25_usd, 0.72_usd, 0.03},
      {72.25_usd, 1.59_usd, 0.04},
      {101_usd, 2.74_usd, 0.05},
      {134.75_usd, 4.43_usd, 0.06}}},
    {{{0_usd, 0_usd, 0.01},
      {31.25_usd, 0.31_usd, 0.02},
      {93.75_usd, 1.56_usd, 0.03},
      {156.25_usd, 3.44_usd, 0.04},
      {218.75_usd, 5.94_usd, 0.05},
      {291.75_usd, 9.59_usd, 0.06}}},
    {{{0_usd, 0_usd, 0.01},
      {29_usd, 0.29_usd, 0.02},
      {86.5_usd, 1.44_usd, 0.03},
      {144.25_usd, 3.17_usd, 0.04},
      {202_usd, 5.48_usd, 0.05},
      {269.25_usd, 8.85_usd, 0.06}}},
    {{{0_usd, 0_usd, 0.01},
      {62.5_usd, 0.63_usd, 0.02},
      {187.5_usd, 3.13_usd, 0.03},
      {312.5_usd, 6.88_usd, 0.04},
      {437.5_usd, 11.88_usd, 0.05},
      {583.5_usd, 19.18_usd, 0.06}}},
}};

// Federal status married, by frequency.
constexpr std::array<Brackets, 4> kMarriedRows{{
    {{{0_usd, 0_usd, 0.01},
      {20_usd, 0.20_usd, 0.02},
      {57.5_usd, 0.95_usd, 0.03},
      {96_usd, 2.11_usd, 0.04},
      {134.5_usd, 3.65_usd, 0.05},
      {192.5_usd, 6.55_usd, 0.06}}},
    {{{0_usd, 0_usd, 0.01},
      {41.5_usd, 0.42_usd, 0.02},
      {125_usd, 2.09_usd, 0.03},
      {208_usd, 4.58_usd, 0.04},
      {291_usd, 7.90_usd, 0.05},
      {417_usd, 14.20_usd, 0.06}}},
    {{{0_usd, 0_usd, 0.01},
      {40_usd, 0.40_usd, 0.02},
      {115_usd, 1.90_usd, 0.03},
      {192_usd, 4.21_usd, 0.04},
      {269_usd, 7.29_usd, 0.05},
      {385_usd, 13.09_usd, 0.06}}},
    {{{0_usd, 0_usd, 0.01},
      {84_usd, 0.84_usd, 0.02},
      {250_usd, 4.16_usd, 0.03},
      {416_usd, 9.14_usd, 0.04},
      {582_usd, 15.78_usd, 0.05},
      {833_usd, 28.33_usd, 0.06}}},
}};

constexpr BracketTable kSingle =
    PeriodTable("Georgia, 1998 withholding, single, per period", BoundRule::AtLeastLessThan,
                FrequencyColumns(kSingleRows));
constexpr BracketTable kMarried =
    PeriodTable("Georgia, 1998 withholding, married, per period", BoundRule::AtLeastLessThan,
                FrequencyColumns(kMarriedRows));

constexpr std::array<const BracketTable*, 2> kTables{&kSingle, &kMarried};

// A status offered for another state counts as the first Georgia option, Single.
const StatusRow& StatusFor(std::int16_t stateTable) {
    for (const StatusRow& row : kStatus)
        if (IsStatus(stateTable, row.status)) return row;
    return kStatus[0];
}

}  // namespace

void Georgia(StateContext& ctx) {
    PayRecord& rec = ctx.rec;
    const PayFrequency f = ctx.frequency;

    const StatusRow& status = StatusFor(rec.StateTable);
    const Currency standardDeduction = status.standardDeduction[f];
    rec.StateExemptionAmount = standardDeduction * status.exemptionMultiple;

    StateBase(ctx);
    ctx.stateTaxableWages = StateGross(ctx) - standardDeduction - rec.StateExemptionAmount;

    // Without dependents only the standard deduction is taken: the exemption goes back in.
    // A negative count claims none.
    if (rec.StateDependents > 0) {
        ctx.stateTaxableWages -= kPerDependent[f] * rec.StateDependents;
    } else {
        ctx.stateTaxableWages += rec.StateExemptionAmount;
    }

    const BracketTable& table = ctx.filingStatus == 1 ? kSingle : kMarried;
    CommonEnd(ctx, TableTax(table, f, ctx.stateTaxableWages));
}

TableList GeorgiaTables() {
    return kTables;
}

}  // namespace qm
