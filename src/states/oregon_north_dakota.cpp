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
constexpr OregonTable kOregon[2][4] = {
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
constexpr std::size_t kOregonMarried = 0;
constexpr std::size_t kOregonSingle = 1;
// From this many exemptions on, a single employee is withheld for on the married table.
constexpr int kOregonSingleAsMarriedFrom = 3;

// Oregon per-period constants by frequency code.
constexpr Currency kFederalTaxCap[4] = {58_usd, 125_usd, 115_usd, 250_usd};
// Monthly takes the capped federal tax once; the other frequencies once per exemption.
constexpr bool kCapTimesExemptions[4] = {true, true, true, false};
constexpr double kCreditPerExemption[4] = {1.75, 3.75, 3.5, 7.5};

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
    const std::span<const BracketRow> table = kOregon[which][ctx.frequency];
    const std::size_t row = FindBracketIndex(table, ctx.stateTaxableWages, BoundRule::OverNotOver);
    Currency tax;
    if (row > 0) {
        // The credit comes off only where tax is withheld, all in one double-precision figure.
        const BracketRow& bracket = table[row];
        tax =
            Currency::fromDouble(bracket.base.toDouble() +
                                 bracket.rate * (ctx.stateTaxableWages - bracket.lower).toDouble() -
                                 exemptions * kCreditPerExemption[ctx.frequency]);
    }
    CommonEnd(ctx, tax);
}

}  // namespace qm
