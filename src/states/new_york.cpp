#include <array>
#include <span>

#include "core/brackets.h"
#include "states/state_procedures.h"

namespace qm {

namespace {

// New York, one table per frequency code for both statuses. Each row holds the bound of the row
// before (the excess is taken over it), its base and its rate; row 1 taxes wages from zero (and
// below) at 4%. A wage equal to a bound moves up to the row that starts there:
// BoundRule::AtLeastLessThan.
constexpr std::array<std::array<BracketRow, 8>, 4> kNewYorkRows{{
    // Weekly
    {{{0_usd, 0_usd, 0.04},
      {154_usd, 6.15_usd, 0.045},
      {212_usd, 8.75_usd, 0.0525},
      {250_usd, 10.77_usd, 0.059},
      {385_usd, 18.71_usd, 0.0685},
      {1731_usd, 110.92_usd, 0.0764},
      {1923_usd, 125.62_usd, 0.0814},
      {2885_usd, 203.92_usd, 0.0735}}},
    // Twice a month
    {{{0_usd, 0_usd, 0.04},
      {333_usd, 13.33_usd, 0.045},
      {458_usd, 18.96_usd, 0.0525},
      {542_usd, 23.33_usd, 0.059},
      {833_usd, 40.54_usd, 0.0685},
      {3750_usd, 240.33_usd, 0.0764},
      {4167_usd, 272.17_usd, 0.0814},
      {6250_usd, 441.83_usd, 0.0735}}},
    // Every two weeks
    {{{0_usd, 0_usd, 0.04},
      {308_usd, 12.31_usd, 0.045},
      {423_usd, 17.50_usd, 0.0525},
      {500_usd, 21.54_usd, 0.059},
      {769_usd, 37.42_usd, 0.0685},
      {3462_usd, 221.85_usd, 0.0764},
      {3846_usd, 251.23_usd, 0.0814},
      {5769_usd, 407.85_usd, 0.0735}}},
    // Monthly
    {{{0_usd, 0_usd, 0.04},
      {667_usd, 26.67_usd, 0.045},
      {917_usd, 37.92_usd, 0.0525},
      {1083_usd, 46.67_usd, 0.059},
      {1667_usd, 81.08_usd, 0.0685},
      {7500_usd, 480.67_usd, 0.0764},
      {8333_usd, 544.33_usd, 0.0814},
      {12500_usd, 883.67_usd, 0.0735}}},
}};

constexpr BracketTable kNewYork =
    PeriodTable("New York, 1998 withholding, per period", BoundRule::AtLeastLessThan,
                FrequencyColumns(kNewYorkRows));
constexpr std::array<const BracketTable*, 1> kTables{&kNewYork};

// Allowance per exemption of one period.
constexpr PerFrequency<Currency> kAllowancePerExemption{19.25_usd, 41.65_usd, 38.5_usd, 83.3_usd};

// Standard deduction of one period, by federal status.
constexpr std::array<PerFrequency<Currency>, 2> kStandardDeduction{{
    {143.75_usd, 311.45_usd, 287.5_usd, 622.9_usd},  // Married
    {134.15_usd, 290.6_usd, 268.3_usd, 581.25_usd},  // Single
}};

}  // namespace

void NewYork(StateContext& ctx) {
    PayRecord& r = ctx.rec;
    // The options screen offers no dependents for New York; the worksheet's count stands in.
    r.StateDependents = ctx.exemptionCount;
    const Currency allowance =
        Currency::fromDouble(r.StateDependents * kAllowancePerExemption[ctx.frequency].toDouble());
    r.StateExemptionAmount =
        kStandardDeduction[static_cast<std::size_t>(ctx.filingStatus)][ctx.frequency];
    StateBase(ctx);
    ctx.stateTaxableWages = StateGross(ctx) - (allowance + r.StateExemptionAmount);
    CommonEnd(ctx, TableTax(kNewYork, ctx.frequency, ctx.stateTaxableWages));
}

TableList NewYorkTables() {
    return kTables;
}

}  // namespace qm
