#include <array>
#include <span>

#include "core/brackets.h"
#include "states/state_framework.h"
#include "states/state_procedures.h"

namespace qm {

namespace {

// The five rate schedules "Rate A" to "Rate E", per pay period, each indexed by frequency code
// 0-3 (weekly, twice a month, every two weeks, monthly). Bound rule "over A, not over B": a wage
// on a bound stays in the lower row. Each row holds the bound of the row before (0 for the first
// row, which takes every wage up to its own bound, zero and negative ones included), the base
// and the rate. The bases are the state's own figures, not recomputed from the rows below.

// "Rate A" (StateRate 0).
constexpr BracketRow kRateA[4][5] = {
    // Weekly
    {{0_usd, 0_usd, 0.015},
     {384_usd, 5.76_usd, 0.02},
     {673_usd, 11.54_usd, 0.039},
     {769_usd, 15.28_usd, 0.061},
     {1442_usd, 56.34_usd, 0.07}},
    // Twice a month
    {{0_usd, 0_usd, 0.015},
     {833_usd, 12.50_usd, 0.02},
     {1458_usd, 25_usd, 0.039},
     {1666_usd, 33.11_usd, 0.061},
     {3125_usd, 122.11_usd, 0.07}},
    // Every two weeks
    {{0_usd, 0_usd, 0.015},
     {769_usd, 11.54_usd, 0.02},
     {1346_usd, 23.08_usd, 0.039},
     {1538_usd, 30.56_usd, 0.061},
     {2884_usd, 112.67_usd, 0.07}},
    // Monthly
    {{0_usd, 0_usd, 0.015},
     {1666_usd, 24.99_usd, 0.02},
     {2916_usd, 49.99_usd, 0.039},
     {3333_usd, 66.25_usd, 0.061},
     {6250_usd, 244.19_usd, 0.07}},
};

// "Rate B" (StateRate 1).
constexpr BracketRow kRateB[4][6] = {
    // Weekly
    {{0_usd, 0_usd, 0.015},
     {384_usd, 5.76_usd, 0.02},
     {961_usd, 17.30_usd, 0.027},
     {1346_usd, 27.70_usd, 0.039},
     {1538_usd, 35.18_usd, 0.061},
     {2884_usd, 117.29_usd, 0.07}},
    // Twice a month
    {{0_usd, 0_usd, 0.015},
     {833_usd, 12.50_usd, 0.02},
     {2083_usd, 37.50_usd, 0.027},
     {2916_usd, 59.99_usd, 0.039},
     {3333_usd, 76.25_usd, 0.061},
     {6250_usd, 254.19_usd, 0.07}},
    // Every two weeks
    {{0_usd, 0_usd, 0.015},
     {769_usd, 11.54_usd, 0.02},
     {1923_usd, 34.62_usd, 0.027},
     {2692_usd, 55.38_usd, 0.039},
     {3076_usd, 70.35_usd, 0.061},
     {5769_usd, 234.63_usd, 0.07}},
    // Monthly
    {{0_usd, 0_usd, 0.015},
     {1666_usd, 24.99_usd, 0.02},
     {4166_usd, 74.99_usd, 0.027},
     {5833_usd, 120_usd, 0.039},
     {6666_usd, 152.49_usd, 0.061},
     {12500_usd, 508.36_usd, 0.07}},
};

// "Rate C" (StateRate 2).
constexpr BracketRow kRateC[4][6] = {
    // Weekly
    {{0_usd, 0_usd, 0.015},
     {384_usd, 5.76_usd, 0.023},
     {769_usd, 14.62_usd, 0.028},
     {961_usd, 19.99_usd, 0.035},
     {1153_usd, 26.71_usd, 0.056},
     {2884_usd, 123.65_usd, 0.066}},
    // Twice a month
    {{0_usd, 0_usd, 0.015},
     {833_usd, 12.50_usd, 0.023},
     {1666_usd, 31.65_usd, 0.028},
     {2083_usd, 43.33_usd, 0.035},
     {2500_usd, 57.93_usd, 0.056},
     {6250_usd, 267.93_usd, 0.066}},
    // Every two weeks
    {{0_usd, 0_usd, 0.015},
     {769_usd, 11.54_usd, 0.023},
     {1538_usd, 29.22_usd, 0.028},
     {1923_usd, 40_usd, 0.035},
     {2307_usd, 53.44_usd, 0.056},
     {5769_usd, 247.31_usd, 0.066}},
    // Monthly
    {{0_usd, 0_usd, 0.015},
     {1666_usd, 24.99_usd, 0.023},
     {3333_usd, 63.33_usd, 0.028},
     {4166_usd, 86.66_usd, 0.035},
     {5000_usd, 115.85_usd, 0.056},
     {12500_usd, 535.85_usd, 0.066}},
};

// "Rate D" (StateRate 3).
constexpr BracketRow kRateD[4][6] = {
    // Weekly
    {{0_usd, 0_usd, 0.015},
     {384_usd, 5.76_usd, 0.027},
     {769_usd, 16.16_usd, 0.034},
     {961_usd, 22.68_usd, 0.043},
     {1153_usd, 30.94_usd, 0.056},
     {2884_usd, 127.88_usd, 0.065}},
    // Twice a month
    {{0_usd, 0_usd, 0.015},
     {833_usd, 12.50_usd, 0.027},
     {1666_usd, 34.99_usd, 0.034},
     {2083_usd, 49.16_usd, 0.043},
     {2500_usd, 67.10_usd, 0.056},
     {6250_usd, 277.10_usd, 0.065}},
    // Every two weeks
    {{0_usd, 0_usd, 0.015},
     {769_usd, 11.54_usd, 0.027},
     {1538_usd, 32.30_usd, 0.034},
     {1923_usd, 45.39_usd, 0.043},
     {2307_usd, 61.90_usd, 0.056},
     {5769_usd, 255.77_usd, 0.065}},
    // Monthly
    {{0_usd, 0_usd, 0.015},
     {1666_usd, 24.99_usd, 0.027},
     {3333_usd, 70_usd, 0.034},
     {4166_usd, 98.32_usd, 0.043},
     {5000_usd, 134.18_usd, 0.056},
     {12500_usd, 554.18_usd, 0.065}},
};

// "Rate E" (StateRate 4).
constexpr BracketRow kRateE[4][4] = {
    // Weekly
    {{0_usd, 0_usd, 0.015},
     {384_usd, 5.76_usd, 0.02},
     {673_usd, 11.54_usd, 0.058},
     {1923_usd, 84.04_usd, 0.065}},
    // Twice a month
    {{0_usd, 0_usd, 0.015},
     {833_usd, 12.50_usd, 0.02},
     {1458_usd, 25_usd, 0.058},
     {4166_usd, 182.06_usd, 0.065}},
    // Every two weeks
    {{0_usd, 0_usd, 0.015},
     {769_usd, 11.54_usd, 0.02},
     {1346_usd, 23.08_usd, 0.058},
     {3846_usd, 168.08_usd, 0.065}},
    // Monthly
    {{0_usd, 0_usd, 0.015},
     {1666_usd, 24.99_usd, 0.02},
     {2916_usd, 49.99_usd, 0.058},
     {8333_usd, 364.18_usd, 0.065}},
};

// Indexed by StateRate.
constexpr std::array<BracketTable, 5> kSchedules{
    PeriodTable("New Jersey, 1998 withholding, Rate A, per period", BoundRule::OverNotOver,
                FrequencyColumns(kRateA)),
    PeriodTable("New Jersey, 1998 withholding, Rate B, per period", BoundRule::OverNotOver,
                FrequencyColumns(kRateB)),
    PeriodTable("New Jersey, 1998 withholding, Rate C, per period", BoundRule::OverNotOver,
                FrequencyColumns(kRateC)),
    PeriodTable("New Jersey, 1998 withholding, Rate D, per period", BoundRule::OverNotOver,
                FrequencyColumns(kRateD)),
    PeriodTable("New Jersey, 1998 withholding, Rate E, per period", BoundRule::OverNotOver,
                FrequencyColumns(kRateE)),
};
constexpr std::array<const BracketTable*, 5> kTables{&kSchedules[0], &kSchedules[1], &kSchedules[2],
                                                     &kSchedules[3], &kSchedules[4]};

// Amount per state dependent.
constexpr PerFrequency<Currency> kPerDependent{19.2_usd, 41.6_usd, 38.4_usd, 83.3_usd};

}  // namespace

void NewJersey(StateContext& ctx) {
    PayRecord& r = ctx.rec;
    r.StateExemptionAmount = kPerDependent[ctx.frequency].times(r.StateDependents);
    StateBase(ctx);
    ctx.stateTaxableWages = StateGross(ctx) - r.StateExemptionAmount;

    // A schedule number the options screen cannot give falls back to "Rate A", its first one.
    const std::size_t schedule =
        r.StateRate >= 0 && r.StateRate < 5 ? static_cast<std::size_t>(r.StateRate) : 0;
    CommonEnd(ctx, TableTax(kSchedules[schedule], ctx.frequency, ctx.stateTaxableWages));
}

TableList NewJerseyTables() {
    return kTables;
}

}  // namespace qm
