/*
 * Sets up the per-period withholding tables for New Mexico and Rhode Island and works out each
 * state's tax from them. Both states share one set of exemption amounts and one path:
 * ExemptionThenBrackets gets the context, those amounts and the state's married and single tables,
 * and its result goes to CommonEnd. Three of the four tables are compile-time constants. New
 * Mexico's single table has open bases, so it is built once, at the first request for New Mexico's
 * tables, and then shared by the calculation and the table listing.
 */
#include <array>

#include "states/period_tables.h"
#include "states/state_procedures.h"

namespace qm {

namespace {

// Amount per worksheet exemption, both states.
constexpr PerFrequency<Currency> kPerExemption{50.96_usd, 110.42_usd, 101.92_usd, 220.83_usd};

// All tables below: "not over" bounds (a wage on a bound stays in the lower row); row 1 has no
// tax. Cells: Weekly, Twice a month, Every two weeks, Monthly.

// New Mexico, Married.
constexpr std::array<PeriodRow, 8> kNewMexicoMarried{{
    {0.0, {{82_usd, 0_usd}, {177_usd, 0_usd}, {163_usd, 0_usd}, {354_usd, 0_usd}}},
    {0.017, {{236_usd, 0_usd}, {510_usd, 0_usd}, {471_usd, 0_usd}, {1021_usd, 0_usd}}},
    {0.032, {{389_usd, 2.62_usd}, {844_usd, 5.67_usd}, {779_usd, 5.23_usd}, {1688_usd, 11.33_usd}}},
    {0.047,
     {{543_usd, 7.54_usd}, {1177_usd, 16.33_usd}, {1087_usd, 15.08_usd}, {2354_usd, 32.67_usd}}},
    {0.06, {{851_usd, 14.77_usd}, {1844_usd, 32_usd}, {1702_usd, 29.54_usd}, {3688_usd, 64_usd}}},
    {0.071,
     {{1313_usd, 33.23_usd}, {2844_usd, 72_usd}, {2625_usd, 66.46_usd}, {5688_usd, 144_usd}}},
    {0.079, {{2005_usd, 66_usd}, {4344_usd, 143_usd}, {4010_usd, 132_usd}, {8688_usd, 286_usd}}},
    {0.085,
     {{kNoBound, 120.69_usd}, {kNoBound, 261.50_usd}, {kNoBound, 241.38_usd}, {kNoBound, 523_usd}}},
}};

// New Mexico, Single. The twice-a-month bases of rows 3-8 were never printed: they are left open
// and filled in from the row before (WithOpenBases).
constexpr std::array<PeriodRow, 8> kNewMexicoSingle{{
    {0.0, {{29_usd, 0_usd}, {63_usd, 0_usd}, {58_usd, 0_usd}, {125_usd, 0_usd}}},
    {0.017, {{135_usd, 0_usd}, {292_usd, 0_usd}, {269_usd, 0_usd}, {583_usd, 0_usd}}},
    {0.032, {{240_usd, 1.80_usd}, {521_usd, kOpenBase}, {481_usd, 3.60_usd}, {1042_usd, 7.79_usd}}},
    {0.047,
     {{337_usd, 5.18_usd}, {729_usd, kOpenBase}, {673_usd, 10.37_usd}, {1458_usd, 22.46_usd}}},
    {0.06,
     {{529_usd, 9.70_usd}, {1146_usd, kOpenBase}, {1058_usd, 19.40_usd}, {2292_usd, 42.04_usd}}},
    {0.071,
     {{837_usd, 21.24_usd}, {1813_usd, kOpenBase}, {1673_usd, 42.48_usd}, {3625_usd, 92.04_usd}}},
    {0.079,
     {{1279_usd, 43.09_usd}, {2771_usd, kOpenBase}, {2558_usd, 86.17_usd}, {5542_usd, 186.71_usd}}},
    {0.085,
     {{kNoBound, 78.03_usd},
      {kNoBound, kOpenBase},
      {kNoBound, 156.06_usd},
      {kNoBound, 338.13_usd}}},
}};

// Rhode Island, Married.
constexpr std::array<PeriodRow, 6> kRhodeIslandMarried{{
    {0.0, {{124_usd, 0_usd}, {269_usd, 0_usd}, {248_usd, 0_usd}, {538_usd, 0_usd}}},
    {0.041, {{874_usd, 0_usd}, {1894_usd, 0_usd}, {1748_usd, 0_usd}, {3788_usd, 0_usd}}},
    {0.077,
     {{1786_usd, 30.94_usd}, {3869_usd, 67.03_usd}, {3571_usd, 61.88_usd}, {7738_usd, 134.06_usd}}},
    {0.085,
     {{3000_usd, 101.13_usd},
      {6500_usd, 219.11_usd},
      {6000_usd, 202.25_usd},
      {13000_usd, 438.21_usd}}},
    {0.099,
     {{5294_usd, 204.66_usd},
      {11471_usd, 443.42_usd},
      {10588_usd, 409.31_usd},
      {22942_usd, 886.84_usd}}},
    {0.109,
     {{kNoBound, 431.78_usd},
      {kNoBound, 935.53_usd},
      {kNoBound, 863.57_usd},
      {kNoBound, 1871.07_usd}}},
}};

// Rhode Island, Single.
constexpr std::array<PeriodRow, 6> kRhodeIslandSingle{{
    {0.0, {{51_usd, 0_usd}, {110_usd, 0_usd}, {102_usd, 0_usd}, {221_usd, 0_usd}}},
    {0.041, {{503_usd, 0_usd}, {1090_usd, 0_usd}, {1006_usd, 0_usd}, {2179_usd, 0_usd}}},
    {0.077,
     {{1067_usd, 18.64_usd}, {2313_usd, 40.39_usd}, {2135_usd, 37.28_usd}, {4625_usd, 80.78_usd}}},
    {0.085,
     {{2426_usd, 62.10_usd},
      {5256_usd, 134.56_usd},
      {4852_usd, 124.20_usd},
      {10513_usd, 269.11_usd}}},
    {0.099,
     {{5241_usd, 177.93_usd},
      {11356_usd, 385.51_usd},
      {10483_usd, 355.86_usd},
      {22713_usd, 771.02_usd}}},
    {0.109,
     {{kNoBound, 456.65_usd},
      {kNoBound, 989.41_usd},
      {kNoBound, 913.30_usd},
      {kNoBound, 1978.82_usd}}},
}};

// The tables above are written row first, with the four frequencies side by side. ByFrequency
// regroups them by frequency, the shape FrequencyColumns takes.
constexpr PeriodBrackets<8> kNewMexicoMarriedRows = ByFrequency(kNewMexicoMarried);
constexpr PeriodBrackets<6> kRhodeIslandMarriedRows = ByFrequency(kRhodeIslandMarried);
constexpr PeriodBrackets<6> kRhodeIslandSingleRows = ByFrequency(kRhodeIslandSingle);

// Before any rounding, a weekly taxable wage of 300 falls in the row over 236 and not over 389:
// 2.62 + 0.032 x (300 - 236) = 4.668.
constexpr BracketTable kNewMexicoMarriedTable =
    PeriodTable("New Mexico, 1998 withholding, married, per period", BoundRule::OverNotOver,
                FrequencyColumns(kNewMexicoMarriedRows));
// The bound rule decides the base on an edge: a weekly wage of exactly 874 stays in the 4.1% row,
// 0.041 x (874 - 124) = 30.75, while a wage just above it starts from 30.94.
constexpr BracketTable kRhodeIslandMarriedTable =
    PeriodTable("Rhode Island, 1998 withholding, married, per period", BoundRule::OverNotOver,
                FrequencyColumns(kRhodeIslandMarriedRows));
constexpr BracketTable kRhodeIslandSingleTable =
    PeriodTable("Rhode Island, 1998 withholding, single, per period", BoundRule::OverNotOver,
                FrequencyColumns(kRhodeIslandSingleRows));

// Married comes first and single second, the order of FilingStatus codes 0 and 1. Both entries
// have the same type, so the compiler would not notice a swap.
constexpr StatusTables kRhodeIslandTables{&kRhodeIslandMarriedTable, &kRhodeIslandSingleTable};

// New Mexico's tables, the single one with its open bases filled in on first use.
const StatusTables& NewMexicoStatusTables() {
    // Each open base needs the finished base of the row before, so the rows must be filled from
    // the top down. Twice a month, before any rounding, row 3 gets 0.017 x (292 - 63) = 3.893 and
    // row 4 gets 3.893 + 0.032 x (521 - 292) = 11.221.
    static const PeriodBrackets<8> singleRows = WithOpenBases(ByFrequency(kNewMexicoSingle));
    // The rows are a static of their own, declared first, so they are ready before this table is
    // built from them and last as long as it does.
    static const BracketTable single =
        PeriodTable("New Mexico, 1998 withholding, single, per period", BoundRule::OverNotOver,
                    FrequencyColumns(singleRows));
    // The address of the local table may leave the function only because that table is static too.
    static const StatusTables tables{&kNewMexicoMarriedTable, &single};
    return tables;
}

}  // namespace

void NewMexico(StateContext& ctx) {
    // The inner call finishes before CommonEnd starts, so CommonEnd sees whatever the exemption
    // and bracket step has stored in ctx.
    CommonEnd(ctx, ExemptionThenBrackets(ctx, kPerExemption, NewMexicoStatusTables()));
}

void RhodeIsland(StateContext& ctx) {
    CommonEnd(ctx, ExemptionThenBrackets(ctx, kPerExemption, kRhodeIslandTables));
}

TableList NewMexicoTables() {
    // This may be the call that builds the single table. It lists the same objects NewMexico uses,
    // filled-in bases included.
    return NewMexicoStatusTables();
}

TableList RhodeIslandTables() {
    return kRhodeIslandTables;
}

}  // namespace qm
