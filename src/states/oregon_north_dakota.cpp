#include <array>
#include <cstddef>
#include <span>

#include "core/brackets.h"
#include "states/state_procedures.h"

namespace qm {

namespace {

using OregonTable = std::array<BracketRow, 3>;

// Oregon, [table][frequency code]. Each row holds the bound of the row before (the excess is
// taken over it), its base and its rate; row 1 withholds nothing. A wage equal to a bound stays
// in the lower row: BoundRule::OverNotOver.
constexpr OregonTable kOregonRows[2][4] = {
    {
        // Married
        {{{0_usd, 0_usd, 0}, {55_usd, 0_usd, 0.07}, {250_usd, 14_usd, 0.09}}},    // Weekly
        {{{0_usd, 0_usd, 0}, {119_usd, 0_usd, 0.07}, {542_usd, 30_usd, 0.09}}},   // Twice a month
        {{{0_usd, 0_usd, 0}, {110_usd, 0_usd, 0.07}, {500_usd, 27_usd, 0.09}}},   // Every 2 weeks
        {{{0_usd, 0_usd, 0}, {238_usd, 0_usd, 0.07}, {1083_usd, 59_usd, 0.09}}},  // Monthly
    },
    {
        // Single
        {{{0_usd, 0_usd, 0}, {21_usd, 0_usd, 0.07}, {131_usd, 8_usd, 0.09}}},   // Weekly
        {{{0_usd, 0_usd, 0}, {45_usd, 0_usd, 0.07}, {283_usd, 17_usd, 0.09}}},  // Twice a month
        {{{0_usd, 0_usd, 0}, {42_usd, 0_usd, 0.07}, {262_usd, 15_usd, 0.09}}},  // Every 2 weeks
        {{{0_usd, 0_usd, 0}, {91_usd, 0_usd, 0.07}, {567_usd, 33_usd, 0.09}}},  // Monthly
    },
};
constexpr std::array<BracketTable, 2> kOregon{
    PeriodTable("Oregon, 1998 withholding, married, per period", BoundRule::OverNotOver,
                FrequencyColumns(kOregonRows[0])),
    PeriodTable("Oregon, 1998 withholding, single, per period", BoundRule::OverNotOver,
                FrequencyColumns(kOregonRows[1])),
};
constexpr std::array<const BracketTable*, 2> kOregonTables{&kOregon[0], &kOregon[1]};
constexpr std::size_t kOregonMarried = 0;
constexpr std::size_t kOregonSingle = 1;
// From this many exemptions on, a single employee is withheld for on the married table.
constexpr int kOregonSingleAsMarriedFrom = 3;

// Oregon per-period constants.
constexpr PerFrequency<Currency> kFederalTaxCap{58_usd, 125_usd, 115_usd, 250_usd};
// Monthly takes the capped federal tax once; the other frequencies once per exemption.
constexpr PerFrequency<bool> kCapTimesExemptions{true, true, true, false};
constexpr PerFrequency<Currency> kCreditPerExemption{1.75_usd, 3.75_usd, 3.5_usd, 7.5_usd};

constexpr double kNorthDakotaShareOfFederal = 0.14;

}  // namespace

void NorthDakota(StateContext& ctx) {
    CommonEnd(ctx, ctx.rec.FederalTax.times(kNorthDakotaShareOfFederal));
}

void Oregon(StateContext& ctx) {
    PayRecord& r = ctx.rec;
    const int exemptions = ctx.exemptionCount;
    const Currency cap = kFederalTaxCap[ctx.frequency];
    r.StateExemptionAmount = r.FederalTax > cap ? cap : r.FederalTax;
    if (kCapTimesExemptions[ctx.frequency])
        r.StateExemptionAmount = r.StateExemptionAmount * exemptions;
    StateBase(ctx);
    ctx.stateTaxableWages = StateGross(ctx) - r.StateExemptionAmount;

    const std::size_t which = ctx.filingStatus == 1 && exemptions < kOregonSingleAsMarriedFrom
                                  ? kOregonSingle
                                  : kOregonMarried;
    const BracketTable& table = kOregon[which];
    Currency tax;
    if (TableRowIndex(table, ctx.frequency, ctx.stateTaxableWages) > 0) {
        // The credit comes off only where tax is withheld, inside the same double-precision
        // figure as the row's tax, so the row is worked out here rather than by TableTax.
        const BracketRow& bracket = TableRow(table, ctx.frequency, ctx.stateTaxableWages);
        tax =
            Currency::fromDouble(bracket.base.toDouble() +
                                 bracket.rate * (ctx.stateTaxableWages - bracket.lower).toDouble() -
                                 exemptions * kCreditPerExemption[ctx.frequency].toDouble());
    }
    CommonEnd(ctx, tax);
}

TableList OregonTables() {
    return kOregonTables;
}

}  // namespace qm
