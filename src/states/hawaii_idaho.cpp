#include <array>
#include <span>

#include "core/brackets.h"
#include "states/state_framework.h"
#include "states/state_procedures.h"
#include "states/state_status.h"

namespace qm {

namespace {

// Every table below is per pay period, indexed by frequency code 0-3 (weekly, twice a month,
// every two weeks, monthly). Bound rule "over A, not over B": a wage on a bound stays in the
// lower row. Each row holds the bound of the row before (0 for the first row, which takes every
// wage up to its own bound, negative ones included), the base and the rate.

// Hawaii, Single: StateTable 0 "Single" and 9 "Head of Family (Household)".
constexpr BracketRow kHawaiiSingleRows[4][5] = {
    // Weekly
    {{0_usd, 0_usd, 0.02},
     {29_usd, 0.58_usd, 0.04},
     {48_usd, 1.34_usd, 0.06},
     {67_usd, 2.48_usd, 0.0725},
     {106_usd, 5.31_usd, 0.08}},
    // Twice a month
    {{0_usd, 0_usd, 0.02},
     {63_usd, 1.26_usd, 0.04},
     {104_usd, 2.90_usd, 0.06},
     {146_usd, 5.42_usd, 0.0725},
     {229_usd, 11.44_usd, 0.08}},
    // Every two weeks
    {{0_usd, 0_usd, 0.02},
     {58_usd, 1.16_usd, 0.04},
     {96_usd, 2.68_usd, 0.06},
     {135_usd, 5.02_usd, 0.0725},
     {212_usd, 10.60_usd, 0.08}},
    // Monthly
    {{0_usd, 0_usd, 0.02},
     {125_usd, 2.50_usd, 0.04},
     {208_usd, 5.82_usd, 0.06},
     {292_usd, 10.86_usd, 0.0725},
     {458_usd, 22.90_usd, 0.08}},
};

// Hawaii, Married: StateTable 3 "Married, claiming for both spouses (M)".
constexpr BracketRow kHawaiiMarriedRows[4][5] = {
    // Weekly
    {{0_usd, 0_usd, 0.02},
     {58_usd, 1.16_usd, 0.04},
     {96_usd, 2.68_usd, 0.06},
     {135_usd, 5.02_usd, 0.0725},
     {212_usd, 10.60_usd, 0.08}},
    // Twice a month
    {{0_usd, 0_usd, 0.02},
     {125_usd, 2.50_usd, 0.04},
     {208_usd, 5.82_usd, 0.06},
     {292_usd, 10.86_usd, 0.0725},
     {458_usd, 22.90_usd, 0.08}},
    // Every two weeks
    {{0_usd, 0_usd, 0.02},
     {115_usd, 2.30_usd, 0.04},
     {192_usd, 5.38_usd, 0.06},
     {269_usd, 10.00_usd, 0.0725},
     {423_usd, 21.17_usd, 0.08}},
    // Monthly
    {{0_usd, 0_usd, 0.02},
     {250_usd, 5.00_usd, 0.04},
     {417_usd, 11.68_usd, 0.06},
     {583_usd, 21.64_usd, 0.0725},
     {917_usd, 45.86_usd, 0.08}},
};

// Idaho, FilingStatus 0 "Married". The first row withholds nothing.
constexpr BracketRow kIdahoMarriedRows[4][9] = {
    // Weekly
    {{0_usd, 0_usd, 0},
     {77_usd, 0_usd, 0.02},
     {115_usd, 0.76_usd, 0.04},
     {154_usd, 2.32_usd, 0.045},
     {192_usd, 4.03_usd, 0.055},
     {231_usd, 6.12_usd, 0.065},
     {269_usd, 8.66_usd, 0.075},
     {365_usd, 15.86_usd, 0.078},
     {846_usd, 53.38_usd, 0.082}},
    // Twice a month
    {{0_usd, 0_usd, 0},
     {167_usd, 0_usd, 0.02},
     {250_usd, 1.66_usd, 0.04},
     {333_usd, 5.02_usd, 0.045},
     {417_usd, 8.76_usd, 0.055},
     {500_usd, 13.33_usd, 0.065},
     {583_usd, 18.79_usd, 0.075},
     {792_usd, 34.39_usd, 0.078},
     {1833_usd, 115.67_usd, 0.082}},
    // Every two weeks
    {{0_usd, 0_usd, 0},
     {154_usd, 0_usd, 0.02},
     {231_usd, 1.54_usd, 0.04},
     {308_usd, 4.62_usd, 0.045},
     {385_usd, 8.09_usd, 0.055},
     {462_usd, 12.33_usd, 0.065},
     {538_usd, 17.34_usd, 0.075},
     {731_usd, 31.74_usd, 0.078},
     {1692_usd, 106.78_usd, 0.082}},
    // Monthly
    {{0_usd, 0_usd, 0},
     {333_usd, 0_usd, 0.02},
     {500_usd, 3.34_usd, 0.04},
     {667_usd, 9.98_usd, 0.045},
     {833_usd, 17.50_usd, 0.055},
     {1000_usd, 26.69_usd, 0.065},
     {1167_usd, 37.48_usd, 0.075},
     {1583_usd, 68.76_usd, 0.078},
     {3667_usd, 231.23_usd, 0.082}},
};

// Idaho, FilingStatus 1 "Single". The first row withholds nothing. The bases are the state's
// own figures, not sums of the rows below (weekly row 5 is 2.00, not 2.04).
constexpr BracketRow kIdahoSingleRows[4][9] = {
    // Weekly
    {{0_usd, 0_usd, 0},
     {29_usd, 0_usd, 0.02},
     {48_usd, 0.38_usd, 0.04},
     {67_usd, 1.14_usd, 0.045},
     {87_usd, 2.00_usd, 0.055},
     {106_usd, 3.10_usd, 0.065},
     {125_usd, 4.34_usd, 0.075},
     {173_usd, 7.94_usd, 0.078},
     {413_usd, 26.66_usd, 0.082}},
    // Twice a month
    {{0_usd, 0_usd, 0},
     {63_usd, 0_usd, 0.02},
     {104_usd, 0.84_usd, 0.04},
     {146_usd, 2.52_usd, 0.045},
     {188_usd, 4.37_usd, 0.055},
     {229_usd, 6.68_usd, 0.065},
     {271_usd, 9.41_usd, 0.075},
     {375_usd, 17.21_usd, 0.078},
     {896_usd, 57.83_usd, 0.082}},
    // Every two weeks
    {{0_usd, 0_usd, 0},
     {58_usd, 0_usd, 0.02},
     {96_usd, 0.78_usd, 0.04},
     {135_usd, 2.30_usd, 0.045},
     {173_usd, 4.06_usd, 0.055},
     {212_usd, 6.15_usd, 0.065},
     {250_usd, 8.69_usd, 0.075},
     {346_usd, 15.89_usd, 0.078},
     {827_usd, 53.41_usd, 0.082}},
    // Monthly
    {{0_usd, 0_usd, 0},
     {125_usd, 0_usd, 0.02},
     {208_usd, 1.66_usd, 0.04},
     {292_usd, 4.98_usd, 0.045},
     {375_usd, 8.76_usd, 0.055},
     {458_usd, 13.33_usd, 0.065},
     {542_usd, 18.73_usd, 0.075},
     {750_usd, 34.41_usd, 0.078},
     {1792_usd, 115.61_usd, 0.082}},
};

constexpr BracketTable kHawaiiSingle =
    PeriodTable("Hawaii, 1998 withholding, single, per period", BoundRule::OverNotOver,
                FrequencyColumns(kHawaiiSingleRows));
constexpr BracketTable kHawaiiMarried =
    PeriodTable("Hawaii, 1998 withholding, married, per period", BoundRule::OverNotOver,
                FrequencyColumns(kHawaiiMarriedRows));
constexpr BracketTable kIdahoMarried =
    PeriodTable("Idaho, 1998 withholding, married, per period", BoundRule::OverNotOver,
                FrequencyColumns(kIdahoMarriedRows));
constexpr BracketTable kIdahoSingle =
    PeriodTable("Idaho, 1998 withholding, single, per period", BoundRule::OverNotOver,
                FrequencyColumns(kIdahoSingleRows));
constexpr std::array<const BracketTable*, 2> kHawaiiTables{&kHawaiiSingle, &kHawaiiMarried};
constexpr std::array<const BracketTable*, 2> kIdahoTables{&kIdahoMarried, &kIdahoSingle};

// Per state dependent (Hawaii) and per exemption (Idaho).
constexpr PerFrequency<Currency> kHawaiiPerDependent{20_usd, 43.35_usd, 40_usd, 86.65_usd};
constexpr PerFrequency<Currency> kIdahoPerExemption{48.08_usd, 104.17_usd, 96.15_usd, 208.33_usd};

constexpr StateStatus kHawaiiMarriedStatus = StateStatus::MarriedBothSpouses;

}  // namespace

void HawaiiTax(StateContext& ctx) {
    PayRecord& r = ctx.rec;
    // The whole-dollar amounts stay exact through the double product, so one rule serves all.
    r.StateExemptionAmount = kHawaiiPerDependent[ctx.frequency].times(r.StateDependents);
    StateBase(ctx);
    ctx.stateTaxableWages = StateGross(ctx) - r.StateExemptionAmount;
    // A status chosen for another state has no Hawaii table; it withholds as Single, the first
    // status the options screen offers for Hawaii.
    const BracketTable& table =
        IsStatus(r.StateTable, kHawaiiMarriedStatus) ? kHawaiiMarried : kHawaiiSingle;
    CommonEnd(ctx, TableTax(table, ctx.frequency, ctx.stateTaxableWages));
}

void Idaho(StateContext& ctx) {
    PayRecord& r = ctx.rec;
    r.StateExemptionAmount = kIdahoPerExemption[ctx.frequency].times(ctx.exemptionCount);
    StateBase(ctx);
    ctx.stateTaxableWages = StateGross(ctx) - r.StateExemptionAmount;
    const BracketTable& table = ctx.filingStatus == 1 ? kIdahoSingle : kIdahoMarried;
    CommonEnd(ctx, TableTax(table, ctx.frequency, ctx.stateTaxableWages));
}

TableList HawaiiTables() {
    return kHawaiiTables;
}

TableList IdahoTables() {
    return kIdahoTables;
}

}  // namespace qm
