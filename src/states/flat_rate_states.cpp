#include <cstdint>

#include "states/state_framework.h"
#include "states/state_procedures.h"
#include "states/state_status.h"

namespace qm {

namespace {

// Per-period amounts, by frequency. No table here has brackets: each state applies one rate.

// Illinois and Indiana: amount per state dependent.
constexpr PerFrequency<Currency> kPerStateDependent{19.23_usd, 41.67_usd, 38.46_usd, 83.33_usd};

// Michigan: amount per exemption, per special exemption, and when claimed as a dependent.
constexpr PerFrequency<Currency> kMichiganPerExemption{53.85_usd, 116.67_usd, 107.69_usd,
                                                       233.33_usd};
constexpr PerFrequency<Currency> kMichiganPerSpecialExemption{17.31_usd, 37.5_usd, 34.62_usd,
                                                              75_usd};
constexpr PerFrequency<Currency> kMichiganClaimedAsDependent{19.23_usd, 41.67_usd, 38.46_usd,
                                                             83.33_usd};

// Massachusetts: exemption amount for n exemptions is perExemption x n + fixed.
struct MassachusettsExemption {
    Currency perExemption;
    Currency fixed;
};
constexpr PerFrequency<MassachusettsExemption> kMassachusettsExemption{
    {19.5_usd, 23_usd}, {42_usd, 50_usd}, {39_usd, 46_usd}, {83_usd, 100_usd}};
// Massachusetts: head-of-household amount, taken off the tax.
constexpr PerFrequency<Currency> kMassachusettsHeadOfHousehold{1.37_usd, 2.98_usd, 2.75_usd,
                                                               5.95_usd};

// Colorado: amount per exemption, and the threshold below which a married employee owes nothing.
constexpr PerFrequency<Currency> kColoradoPerExemption{45.19_usd, 97.92_usd, 90.38_usd, 195.83_usd};
constexpr PerFrequency<Currency> kColoradoMarriedThreshold{74_usd, 160_usd, 148_usd, 321_usd};

constexpr double kPennsylvaniaRate = 0.028;
constexpr double kIllinoisRate = 0.03;
constexpr double kIndianaRate = 0.034;
constexpr double kMichiganRate = 0.044;
constexpr double kMassachusettsRate = 0.0595;
constexpr double kColoradoRate = 0.05;

// Michigan's status option captioned "Claimed as Dependent by Another": the index of "Head of
// Family (Household)", which Massachusetts reads as such.
constexpr StateStatus kClaimedAsDependent = StateStatus::HeadOfHousehold;

// A count times a per-period amount with cents: the product goes through double precision.
Currency CountTimes(std::int16_t count, Currency amount) {
    return amount.times(static_cast<double>(count));
}

// Illinois and Indiana differ only in the rate.
void DependentsFlatRate(StateContext& ctx, double rate) {
    PayRecord& r = ctx.rec;
    r.StateExemptionAmount = CountTimes(r.StateDependents, kPerStateDependent[ctx.frequency]);
    StateBase(ctx);
    ctx.stateTaxableWages = StateGross(ctx) - r.StateExemptionAmount;
    CommonEnd(ctx, ctx.stateTaxableWages.times(rate));
}

}  // namespace

void Arizona(StateContext& ctx) {
    // A share of federal withholding; the conformity answers do not matter here.
    const PayRecord& r = ctx.rec;
    const Currency tax = Currency::fromDouble(r.FederalTax.toDouble() * r.StatePercent / 100.0);
    CommonEnd(ctx, tax);
}

void Penn(StateContext& ctx) {
    StateBase(ctx);
    CommonEnd(ctx, StateGross(ctx).times(kPennsylvaniaRate));
}

void Illinois(StateContext& ctx) {
    DependentsFlatRate(ctx, kIllinoisRate);
}

void IndianaTax(StateContext& ctx) {
    DependentsFlatRate(ctx, kIndianaRate);
}

void MichiganTax(StateContext& ctx) {
    PayRecord& r = ctx.rec;
    const PayFrequency f = ctx.frequency;
    r.StateExemptionAmount = CountTimes(ctx.exemptionCount, kMichiganPerExemption[f]);
    const Currency special = CountTimes(r.StateSpecialValue, kMichiganPerSpecialExemption[f]);
    // Someone claimed as another's dependent gets the dependent amount instead of exemptions.
    Currency dependent;
    if (IsStatus(r.StateTable, kClaimedAsDependent)) {
        dependent = kMichiganClaimedAsDependent[f];
        r.StateExemptionAmount = Currency{};
    }
    StateBase(ctx);
    const Currency taxed = r.GrossPay - (r.StateDeductionPreTax + r.StateDeduction401k +
                                         r.StateExemptionAmount + dependent + special);
    CommonEnd(ctx, taxed.times(kMichiganRate));
}

void Massachusetts(StateContext& ctx) {
    PayRecord& r = ctx.rec;
    const PayFrequency f = ctx.frequency;
    const std::int16_t n = ctx.exemptionCount;
    const MassachusettsExemption& ex = kMassachusettsExemption[f];
    // Exact: the weekly half dollars and the whole dollars of the others need no rounding.
    r.StateExemptionAmount = ex.perExemption * n + ex.fixed;
    StateBase(ctx);
    ctx.stateTaxableWages = StateGross(ctx) - r.FicaTax - r.StateExemptionAmount;
    const Currency headOfHousehold = IsStatus(r.StateTable, StateStatus::HeadOfHousehold)
                                         ? kMassachusettsHeadOfHousehold[f]
                                         : Currency{};
    CommonEnd(ctx, ctx.stateTaxableWages.times(kMassachusettsRate) - headOfHousehold);
}

void Colorado(StateContext& ctx) {
    PayRecord& r = ctx.rec;
    const PayFrequency f = ctx.frequency;
    r.StateExemptionAmount = CountTimes(ctx.exemptionCount, kColoradoPerExemption[f]);
    StateBase(ctx);
    ctx.stateTaxableWages = StateGross(ctx) - r.StateExemptionAmount;
    // Single filers have no threshold of their own: the same rate from the first dollar.
    const Currency threshold = ctx.filingStatus == 0 ? kColoradoMarriedThreshold[f] : Currency{};
    const Currency tax = ctx.stateTaxableWages <= threshold
                             ? Currency{}
                             : (ctx.stateTaxableWages - threshold).times(kColoradoRate);
    CommonEnd(ctx, tax);
}

}  // namespace qm
