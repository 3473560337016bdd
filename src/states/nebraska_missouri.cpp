#include <array>
#include <span>

#include "core/brackets.h"
#include "states/state_framework.h"
#include "states/state_procedures.h"

namespace qm {

namespace {

// Every table below is per pay period, indexed by frequency code 0-3 (weekly, twice a month,
// every two weeks, monthly). Bound rule "over A, not over B": a wage on a bound stays in the
// lower row. Each row holds the bound of the row before (0 for the first row, which takes every
// wage up to its own bound, negative ones included), the base and the rate.

// Nebraska, FilingStatus 0 "Married". The first row withholds nothing.
constexpr BracketRow kNebraskaMarriedRows[4][8] = {
    // Weekly
    {{0_usd, 0_usd, 0},
     {101_usd, 0_usd, 0.0249},
     {159_usd, 1.44_usd, 0.0347},
     {431_usd, 10.88_usd, 0.0532},
     {681_usd, 24.18_usd, 0.0657},
     {826_usd, 33.71_usd, 0.0698},
     {1120_usd, 54.23_usd, 0.0722},
     {1447_usd, 77.84_usd, 0.0736}},
    // Twice a month
    {{0_usd, 0_usd, 0},
     {219_usd, 0_usd, 0.0249},
     {344_usd, 3.11_usd, 0.0347},
     {933_usd, 23.55_usd, 0.0532},
     {1475_usd, 52.38_usd, 0.0657},
     {1790_usd, 73.08_usd, 0.0698},
     {2427_usd, 117.54_usd, 0.0722},
     {3135_usd, 168.66_usd, 0.0736}},
    // Every two weeks
    {{0_usd, 0_usd, 0},
     {202_usd, 0_usd, 0.0249},
     {317_usd, 2.86_usd, 0.0347},
     {862_usd, 21.77_usd, 0.0532},
     {1362_usd, 48.37_usd, 0.0657},
     {1652_usd, 67.42_usd, 0.0698},
     {2240_usd, 108.46_usd, 0.0722},
     {2894_usd, 155.68_usd, 0.0736}},
    // Monthly
    {{0_usd, 0_usd, 0},
     {438_usd, 0_usd, 0.0249},
     {688_usd, 6.23_usd, 0.0347},
     {1867_usd, 47.14_usd, 0.0532},
     {2950_usd, 104.76_usd, 0.0657},
     {3579_usd, 146.09_usd, 0.0698},
     {4854_usd, 235.09_usd, 0.0722},
     {6271_usd, 337.40_usd, 0.0736}},
};

// Nebraska, FilingStatus 1 "Single". The first row withholds nothing.
constexpr BracketRow kNebraskaSingleRows[4][8] = {
    // Weekly
    {{0_usd, 0_usd, 0},
     {42_usd, 0_usd, 0.0249},
     {85_usd, 1.07_usd, 0.0347},
     {298_usd, 8.46_usd, 0.0532},
     {438_usd, 15.91_usd, 0.0657},
     {540_usd, 22.61_usd, 0.0698},
     {1040_usd, 57.51_usd, 0.0722},
     {1444_usd, 86.68_usd, 0.0736}},
    // Twice a month
    {{0_usd, 0_usd, 0},
     {92_usd, 0_usd, 0.0249},
     {183_usd, 2.27_usd, 0.0347},
     {646_usd, 18.34_usd, 0.0532},
     {948_usd, 34.41_usd, 0.0657},
     {1171_usd, 49.06_usd, 0.0698},
     {2254_usd, 124.65_usd, 0.0722},
     {3129_usd, 187.83_usd, 0.0736}},
    // Every two weeks
    {{0_usd, 0_usd, 0},
     {85_usd, 0_usd, 0.0249},
     {169_usd, 2.09_usd, 0.0347},
     {596_usd, 16.91_usd, 0.0532},
     {875_usd, 31.75_usd, 0.0657},
     {1081_usd, 45.28_usd, 0.0698},
     {2081_usd, 115.08_usd, 0.0722},
     {2888_usd, 173.35_usd, 0.0736}},
    // Monthly
    {{0_usd, 0_usd, 0},
     {183_usd, 0_usd, 0.0249},
     {367_usd, 4.58_usd, 0.0347},
     {1292_usd, 36.68_usd, 0.0532},
     {1896_usd, 68.81_usd, 0.0657},
     {2342_usd, 98.11_usd, 0.0698},
     {4508_usd, 249.30_usd, 0.0722},
     {6258_usd, 375.65_usd, 0.0736}},
};

// Missouri, one table for every status. The every-two-weeks base of the last row is the state's
// 12.12, not the 12.1275 the rows above would lead to.
constexpr BracketRow kMissouriRows[4][10] = {
    // Weekly
    {{0_usd, 0_usd, 0.015},
     {20_usd, 0.30_usd, 0.02},
     {40_usd, 0.70_usd, 0.025},
     {60_usd, 1.20_usd, 0.03},
     {80_usd, 1.80_usd, 0.035},
     {100_usd, 2.50_usd, 0.04},
     {120_usd, 3.30_usd, 0.045},
     {140_usd, 4.20_usd, 0.05},
     {160_usd, 5.20_usd, 0.055},
     {180_usd, 6.30_usd, 0.06}},
    // Twice a month
    {{0_usd, 0_usd, 0.015},
     {42_usd, 0.63_usd, 0.02},
     {84_usd, 1.47_usd, 0.025},
     {126_usd, 2.52_usd, 0.03},
     {168_usd, 3.78_usd, 0.035},
     {210_usd, 5.25_usd, 0.04},
     {252_usd, 6.93_usd, 0.045},
     {294_usd, 8.82_usd, 0.05},
     {336_usd, 10.92_usd, 0.055},
     {378_usd, 13.23_usd, 0.06}},
    // Every two weeks
    {{0_usd, 0_usd, 0.015},
     {38.5_usd, 0.5775_usd, 0.02},
     {77_usd, 1.3475_usd, 0.025},
     {115.5_usd, 2.31_usd, 0.03},
     {154_usd, 3.465_usd, 0.035},
     {192.5_usd, 4.8125_usd, 0.04},
     {231_usd, 6.3525_usd, 0.045},
     {269.5_usd, 8.085_usd, 0.05},
     {308_usd, 10.01_usd, 0.055},
     {346.5_usd, 12.12_usd, 0.06}},
    // Monthly
    {{0_usd, 0_usd, 0.015},
     {84_usd, 1.26_usd, 0.02},
     {168_usd, 2.94_usd, 0.025},
     {252_usd, 5.04_usd, 0.03},
     {336_usd, 7.56_usd, 0.035},
     {420_usd, 10.50_usd, 0.04},
     {504_usd, 13.86_usd, 0.045},
     {588_usd, 17.64_usd, 0.05},
     {672_usd, 21.84_usd, 0.055},
     {756_usd, 26.46_usd, 0.06}},
};

constexpr BracketTable kNebraskaMarried =
    PeriodTable("Nebraska, 1998 withholding, married, per period", BoundRule::OverNotOver,
                FrequencyColumns(kNebraskaMarriedRows));
constexpr BracketTable kNebraskaSingle =
    PeriodTable("Nebraska, 1998 withholding, single, per period", BoundRule::OverNotOver,
                FrequencyColumns(kNebraskaSingleRows));
constexpr BracketTable kMissouri =
    PeriodTable("Missouri, 1998 withholding, per period", BoundRule::OverNotOver,
                FrequencyColumns(kMissouriRows));
constexpr std::array<const BracketTable*, 2> kNebraskaTables{&kNebraskaMarried, &kNebraskaSingle};
constexpr std::array<const BracketTable*, 1> kMissouriTables{&kMissouri};

// Nebraska amount per exemption.
constexpr PerFrequency<Currency> kNebraskaPerExemption{28.6_usd, 62.08_usd, 57.31_usd, 124.17_usd};

// Missouri yearly deductions, by FilingStatus (0 married, 1 single).
struct MissouriDeductions {
    Currency standard;
    Currency federalCap;
    Currency firstExemption;  // one exemption
    Currency perExemption;    // two or more: perExemption x n + exemptionBase
    Currency exemptionBase;
};
constexpr std::array<MissouriDeductions, 2> kMissouriYearly{{
    {3550_usd, 10000_usd, 1200_usd, 400_usd, 1600_usd},
    {4250_usd, 5000_usd, 1200_usd, 400_usd, 800_usd},
}};

// The yearly exemption amount; a count of none or below gives none.
Currency MissouriExemption(const MissouriDeductions& d, std::int16_t count) {
    if (count <= 0) return Currency{};
    if (count == 1) return d.firstExemption;
    return d.perExemption * count + d.exemptionBase;
}

}  // namespace

void NebraskaTax(StateContext& ctx) {
    PayRecord& r = ctx.rec;
    r.StateExemptionAmount = kNebraskaPerExemption[ctx.frequency].times(ctx.exemptionCount);
    StateBase(ctx);
    ctx.stateTaxableWages = StateGross(ctx) - r.StateExemptionAmount;
    const BracketTable& table = ctx.filingStatus == 1 ? kNebraskaSingle : kNebraskaMarried;
    CommonEnd(ctx, TableTax(table, ctx.frequency, ctx.stateTaxableWages));
}

void Missouri(StateContext& ctx) {
    PayRecord& r = ctx.rec;
    StateBase(ctx);
    const std::int16_t periods = ctx.periodsPerYear;
    const Currency yearlyWages = StateGross(ctx) * periods;
    Currency yearlyFederal = r.FederalTax * periods;

    const MissouriDeductions& d = kMissouriYearly[static_cast<std::size_t>(ctx.filingStatus)];
    if (yearlyFederal > d.federalCap) yearlyFederal = d.federalCap;
    // A yearly amount, as the state works it out; it is what the local "Deps Deduction" sees.
    r.StateExemptionAmount = MissouriExemption(d, ctx.exemptionCount);

    ctx.stateTaxableWages = yearlyWages - (r.StateExemptionAmount + d.standard + yearlyFederal);
    ctx.stateTaxableWages = ctx.stateTaxableWages.dividedBy(periods);

    const Currency tax = TableTax(kMissouri, ctx.frequency, ctx.stateTaxableWages);
    CommonEnd(ctx, RoundToDollars(tax));
}

TableList NebraskaTables() {
    return kNebraskaTables;
}

TableList MissouriTables() {
    return kMissouriTables;
}

}  // namespace qm
