#include <array>
#include <cstdint>
#include <span>

#include "core/brackets.h"
#include "states/state_procedures.h"
#include "states/state_status.h"

namespace qm {

namespace {

// Each row holds the bound of the row before (the excess is taken over it), its base and its
// rate. A wage equal to a bound stays in the lower row: BoundRule::OverNotOver.
using WvTable = std::array<BracketRow, 5>;
using OhioTable = std::array<BracketRow, 8>;
using DcTable = std::array<BracketRow, 4>;

// West Virginia, weekly. Row 1 taxes wages from zero (and below) at its rate.
constexpr WvTable kWestVirginiaWeekly{{
    {0_usd, 0_usd, 0.03},
    {192_usd, 5.76_usd, 0.04},
    {481_usd, 17.32_usd, 0.045},
    {769_usd, 30.28_usd, 0.06},
    {1154_usd, 53.38_usd, 0.065},
}};

// West Virginia, twice a month.
constexpr WvTable kWestVirginiaTwiceAMonth{{
    {0_usd, 0_usd, 0.03},
    {417_usd, 12.51_usd, 0.04},
    {1042_usd, 37.51_usd, 0.045},
    {1667_usd, 65.64_usd, 0.06},
    {2500_usd, 115.62_usd, 0.065},
}};

// West Virginia, every two weeks.
constexpr WvTable kWestVirginiaEveryTwoWeeks{{
    {0_usd, 0_usd, 0.03},
    {385_usd, 11.55_usd, 0.04},
    {962_usd, 34.63_usd, 0.045},
    {1538_usd, 60.55_usd, 0.06},
    {2308_usd, 106.75_usd, 0.065},
}};

// Bounds and bases scale with the periods of the year at the same rates; twelve months are
// twice the twenty-four half months, as the monthly amount per exemption is.
constexpr WvTable Doubled(const WvTable& table) {
    WvTable out = table;
    for (BracketRow& row : out) {
        row.lower = row.lower * 2;
        row.base = row.base * 2;
    }
    return out;
}

// West Virginia, monthly.
constexpr WvTable kWestVirginiaMonthly = Doubled(kWestVirginiaTwiceAMonth);

constexpr BracketTable kWestVirginia =
    PeriodTable("West Virginia, 1998 withholding, per period (monthly: twice-a-month doubled)",
                BoundRule::OverNotOver,
                {kWestVirginiaWeekly, kWestVirginiaTwiceAMonth, kWestVirginiaEveryTwoWeeks,
                 kWestVirginiaMonthly});

// Ohio, by frequency code. Row 1 taxes wages from zero (and below) at its rate.
constexpr std::array<OhioTable, 4> kOhioRows{{
    // Weekly
    {{{0_usd, 0_usd, 0.00808},
      {96.15_usd, 0.78_usd, 0.01615},
      {192.30_usd, 2.33_usd, 0.0323},
      {288.45_usd, 5.44_usd, 0.04038},
      {384.60_usd, 9.32_usd, 0.04845},
      {769.20_usd, 27.95_usd, 0.05653},
      {1538.40_usd, 71.43_usd, 0.0646},
      {1923_usd, 96.28_usd, 0.08075}}},
    // Twice a month
    {{{0_usd, 0_usd, 0.00808},
      {208.33_usd, 1.68_usd, 0.01615},
      {416.66_usd, 5.05_usd, 0.0323},
      {624.99_usd, 11.78_usd, 0.04038},
      {833.32_usd, 20.19_usd, 0.04845},
      {1666.64_usd, 60.56_usd, 0.05653},
      {3333.28_usd, 154.78_usd, 0.0646},
      {4166.60_usd, 208.61_usd, 0.08075}}},
    // Every two weeks
    {{{0_usd, 0_usd, 0.00808},
      {192.30_usd, 1.55_usd, 0.01615},
      {384.60_usd, 4.66_usd, 0.0323},
      {576.90_usd, 10.87_usd, 0.04038},
      {769.20_usd, 18.64_usd, 0.04845},
      {1538.40_usd, 55.90_usd, 0.05653},
      {3076.80_usd, 142.87_usd, 0.0646},
      {3846_usd, 192.56_usd, 0.08075}}},
    // Monthly
    {{{0_usd, 0_usd, 0.00808},
      {416.66_usd, 3.37_usd, 0.01615},
      {833.32_usd, 10.10_usd, 0.0323},
      {1249.98_usd, 23.55_usd, 0.04038},
      {1666.64_usd, 40.38_usd, 0.04845},
      {3333.28_usd, 121.13_usd, 0.05653},
      {6666.56_usd, 309.53_usd, 0.0646},
      {8333.20_usd, 417.22_usd, 0.08075}}},
}};

// District of Columbia, single or married claiming for both spouses, by frequency code.
// Row 1 withholds nothing.
constexpr std::array<DcTable, 4> kDcJointRows{{
    // Weekly
    {{{0_usd, 0_usd, 0},
      {38.46_usd, 0_usd, 0.06},
      {192.31_usd, 9.23_usd, 0.08},
      {384.62_usd, 24.61_usd, 0.095}}},
    // Twice a month
    {{{0_usd, 0_usd, 0},
      {83.33_usd, 0_usd, 0.06},
      {416.67_usd, 20_usd, 0.08},
      {833.33_usd, 53.33_usd, 0.095}}},
    // Every two weeks
    {{{0_usd, 0_usd, 0},
      {76.92_usd, 0_usd, 0.06},
      {384.62_usd, 18.46_usd, 0.08},
      {769.23_usd, 49.23_usd, 0.095}}},
    // Monthly
    {{{0_usd, 0_usd, 0},
      {166.66_usd, 0_usd, 0.06},
      {833.33_usd, 40_usd, 0.08},
      {1666.67_usd, 106.67_usd, 0.095}}},
}};

// District of Columbia, married filing separately, by frequency code. Row 1 withholds nothing.
constexpr std::array<DcTable, 4> kDcSeparateRows{{
    // Weekly
    {{{0_usd, 0_usd, 0},
      {19.23_usd, 0_usd, 0.06},
      {192.31_usd, 10.38_usd, 0.08},
      {384.62_usd, 25.76_usd, 0.095}}},
    // Twice a month
    {{{0_usd, 0_usd, 0},
      {41.66_usd, 0_usd, 0.06},
      {416.67_usd, 22.50_usd, 0.08},
      {833.33_usd, 55.83_usd, 0.095}}},
    // Every two weeks
    {{{0_usd, 0_usd, 0},
      {38.46_usd, 0_usd, 0.06},
      {384.62_usd, 20.77_usd, 0.08},
      {769.23_usd, 51.54_usd, 0.095}}},
    // Monthly
    {{{0_usd, 0_usd, 0},
      {83.33_usd, 0_usd, 0.06},
      {833.33_usd, 45_usd, 0.08},
      {1666.67_usd, 111.67_usd, 0.095}}},
}};

constexpr BracketTable kOhio = PeriodTable("Ohio, 1998 withholding, per period",
                                           BoundRule::OverNotOver, FrequencyColumns(kOhioRows));
constexpr BracketTable kDcJoint =
    PeriodTable("District of Columbia, 1998 withholding, single or married jointly, per period",
                BoundRule::OverNotOver, FrequencyColumns(kDcJointRows));
constexpr BracketTable kDcSeparate =
    PeriodTable("District of Columbia, 1998 withholding, married filing separately, per period",
                BoundRule::OverNotOver, FrequencyColumns(kDcSeparateRows));

constexpr std::array<const BracketTable*, 1> kWestVirginiaTables{&kWestVirginia};
constexpr std::array<const BracketTable*, 1> kOhioTables{&kOhio};
constexpr std::array<const BracketTable*, 2> kDcTables{&kDcJoint, &kDcSeparate};

// Amount per exemption of one period.
constexpr PerFrequency<Currency> kWestVirginiaPerExemption{38.46_usd, 83.33_usd, 76.92_usd,
                                                           166.67_usd};
constexpr PerFrequency<Currency> kOhioPerExemption{12.5_usd, 27.08_usd, 25_usd, 54.17_usd};
constexpr PerFrequency<Currency> kDcPerExemption{26.35_usd, 57.08_usd, 52.69_usd, 114.17_usd};

// The DC status that selects the separate-filer tables; every other status (including one
// chosen earlier for another state) takes the tables of status 0 "Single".
constexpr StateStatus kDcMarriedFilingSeparately = StateStatus::MarriedFilingSeparately;

Currency ExemptionAmount(const StateContext& ctx, const PerFrequency<Currency>& perExemption) {
    return Currency::fromDouble(ctx.exemptionCount * perExemption[ctx.frequency].toDouble());
}

}  // namespace

void WestVirginia(StateContext& ctx) {
    PayRecord& r = ctx.rec;
    r.StateExemptionAmount = ExemptionAmount(ctx, kWestVirginiaPerExemption);
    StateBase(ctx);
    ctx.stateTaxableWages = StateGross(ctx) - r.StateExemptionAmount;
    const Currency tax = TableTax(kWestVirginia, ctx.frequency, ctx.stateTaxableWages);
    CommonEnd(ctx, tax);
}

void Ohio(StateContext& ctx) {
    PayRecord& r = ctx.rec;
    StateBase(ctx);
    ctx.stateTaxableWages = StateGross(ctx);
    r.StateExemptionAmount = ExemptionAmount(ctx, kOhioPerExemption);
    ctx.stateTaxableWages = ctx.stateTaxableWages - r.StateExemptionAmount;
    const Currency tax = TableTax(kOhio, ctx.frequency, ctx.stateTaxableWages);
    CommonEnd(ctx, tax);
}

void DCTax(StateContext& ctx) {
    PayRecord& r = ctx.rec;
    r.StateExemptionAmount = ExemptionAmount(ctx, kDcPerExemption);
    StateBase(ctx);
    ctx.stateTaxableWages = StateGross(ctx) - r.StateExemptionAmount;
    const BracketTable& table =
        IsStatus(r.StateTable, kDcMarriedFilingSeparately) ? kDcSeparate : kDcJoint;
    const Currency tax = TableTax(table, ctx.frequency, ctx.stateTaxableWages);
    CommonEnd(ctx, tax);
}

TableList WestVirginiaTables() {
    return kWestVirginiaTables;
}

TableList OhioTables() {
    return kOhioTables;
}

TableList DcTables() {
    return kDcTables;
}

}  // namespace qm
