#include <algorithm>
#include <array>
#include <cstdint>

#include "states/period_tables.h"
#include "states/state_procedures.h"

namespace qm {

namespace {

// Per-period constants.
constexpr PerFrequency<Currency> kStandardMinimum{29_usd, 62.5_usd, 58_usd, 125_usd};
constexpr PerFrequency<Currency> kStandardMaximum{38.5_usd, 83.5_usd, 77_usd, 167_usd};
constexpr PerFrequency<Currency> kStatePerExemption{27_usd, 62.5_usd, 54_usd, 117_usd};
constexpr PerFrequency<Currency> kCountyPerExemption{23.1_usd, 50_usd, 46.2_usd, 100_usd};

constexpr double kStandardRate = 0.15;

// State brackets; "not over" bounds (a wage on a bound stays in the lower row). Cells: Weekly,
// Twice a month, Every two weeks, Monthly. Row 1 taxes the whole wage, negative wages included.
constexpr std::array<PeriodRow, 4> kStateTable{{
    {0.02, {{19_usd, 0_usd}, {42_usd, 0_usd}, {38_usd, 0_usd}, {83_usd, 0_usd}}},
    {0.03, {{38_usd, 0.38_usd}, {83_usd, 0.84_usd}, {76_usd, 0.76_usd}, {167_usd, 1.66_usd}}},
    {0.04, {{57_usd, 0.95_usd}, {125_usd, 2.07_usd}, {115_usd, 1.90_usd}, {250_usd, 4.18_usd}}},
    {0.0495,
     {{kNoBound, 1.71_usd}, {kNoBound, 3.75_usd}, {kNoBound, 3.46_usd}, {kNoBound, 7.50_usd}}},
}};

// County brackets: the rows and bounds of the state brackets with the rates and bases of the
// county percentage. Bases: Weekly, Twice a month, Every two weeks, Monthly.
struct CountyRow {
    std::int16_t percentage;
    double rate;
    PerFrequency<Currency> base;
};

constexpr std::array<CountyRow, 16> kCountyTable{{
    {50, 0.01, {0_usd, 0_usd, 0_usd, 0_usd}},
    {50, 0.015, {0.19_usd, 0.42_usd, 0.38_usd, 0.83_usd}},
    {50, 0.02, {0.48_usd, 1.04_usd, 0.95_usd, 2.09_usd}},
    {50, 0.025, {0.86_usd, 1.88_usd, 1.73_usd, 3.75_usd}},
    {55, 0.011, {0_usd, 0_usd, 0_usd, 0_usd}},
    {55, 0.0165, {0.21_usd, 0.46_usd, 0.42_usd, 0.91_usd}},
    {55, 0.022, {0.52_usd, 1.14_usd, 1.05_usd, 2.30_usd}},
    {55, 0.0275, {0.94_usd, 2.06_usd, 1.91_usd, 4.13_usd}},
    {58, 0.0116, {0_usd, 0_usd, 0_usd, 0_usd}},
    {58, 0.0174, {0.22_usd, 0.49_usd, 0.44_usd, 0.96_usd}},
    {58, 0.0232, {0.55_usd, 1.20_usd, 1.10_usd, 2.42_usd}},
    {58, 0.029, {0.99_usd, 2.17_usd, 2.01_usd, 4.35_usd}},
    {60, 0.012, {0_usd, 0_usd, 0_usd, 0_usd}},
    {60, 0.018, {0.23_usd, 0.50_usd, 0.46_usd, 1_usd}},
    {60, 0.024, {0.57_usd, 1.24_usd, 1.14_usd, 2.51_usd}},
    {60, 0.03, {1.03_usd, 2.25_usd, 2.08_usd, 4.50_usd}},
}};

constexpr const auto& kCountyPercentages = kMarylandCountyPercentages;

// The county rows of one percentage, laid over the state bounds.
constexpr PeriodBrackets<4> CountyBrackets(std::int16_t percentage) {
    std::array<PeriodRow, 4> table = kStateTable;
    std::size_t row = 0;
    for (const CountyRow& county : kCountyTable) {
        if (county.percentage != percentage) continue;
        table[row].rate = county.rate;
        for (const PayFrequency f : kRegularFrequencies)
            table[row].cells[f].base = county.base[f];
        ++row;
    }
    return ByFrequency(table);
}

constexpr PeriodBrackets<4> kStateRows = ByFrequency(kStateTable);
constexpr std::array<PeriodBrackets<4>, 4> kCountyRows{
    CountyBrackets(kCountyPercentages[0]), CountyBrackets(kCountyPercentages[1]),
    CountyBrackets(kCountyPercentages[2]), CountyBrackets(kCountyPercentages[3])};

constexpr BracketTable kStateBrackets = PeriodTable(
    "Maryland, 1998 withholding, per period", BoundRule::OverNotOver, FrequencyColumns(kStateRows));
constexpr std::array<BracketTable, 4> kCountyBrackets{
    PeriodTable("Maryland, 1998 county withholding at 50%, per period", BoundRule::OverNotOver,
                FrequencyColumns(kCountyRows[0])),
    PeriodTable("Maryland, 1998 county withholding at 55%, per period", BoundRule::OverNotOver,
                FrequencyColumns(kCountyRows[1])),
    PeriodTable("Maryland, 1998 county withholding at 58%, per period", BoundRule::OverNotOver,
                FrequencyColumns(kCountyRows[2])),
    PeriodTable("Maryland, 1998 county withholding at 60%, per period", BoundRule::OverNotOver,
                FrequencyColumns(kCountyRows[3])),
};
constexpr std::array<const BracketTable*, 5> kTables{&kStateBrackets, &kCountyBrackets[0],
                                                     &kCountyBrackets[1], &kCountyBrackets[2],
                                                     &kCountyBrackets[3]};

// 15% of the wages, held between the minimum and maximum of the frequency.
Currency StandardDeduction(Currency wages, PayFrequency frequency) {
    const Currency standard = wages.times(kStandardRate);
    if (standard < kStandardMinimum[frequency]) return kStandardMinimum[frequency];
    if (standard > kStandardMaximum[frequency]) return kStandardMaximum[frequency];
    return standard;
}

}  // namespace

void Maryland(StateContext& ctx) {
    PayRecord& r = ctx.rec;
    const PayFrequency f = ctx.frequency;
    StateBase(ctx);
    const Currency wages = StateGross(ctx);
    ctx.stateTaxableWages = wages;
    // State and county take the same standard deduction from the same wages.
    const Currency standard = StandardDeduction(wages, f);

    // The state and the county amount are separate results: one failing leaves the other.
    Step(ctx.log, [&] {
        r.StateExemptionAmount = kStatePerExemption[f].times(ctx.exemptionCount);
        ctx.stateTaxableWages = wages - (standard + r.StateExemptionAmount);
        r.StateTax = TableTax(kStateBrackets, f, ctx.stateTaxableWages);
    });

    // Any code but the four listed rates means no county tax.
    Currency county;
    Step(ctx.log, [&] {
        const auto p =
            std::find(kCountyPercentages.begin(), kCountyPercentages.end(), r.StateSpecialValue);
        if (p == kCountyPercentages.end()) return;
        const Currency countyWages =
            wages - (standard + kCountyPerExemption[f].times(ctx.exemptionCount));
        const auto index = static_cast<std::size_t>(p - kCountyPercentages.begin());
        county = TableTax(kCountyBrackets[index], f, countyWages);
    });

    // The additional amount is withheld with the state tax only.
    CommonEnd(ctx, r.StateTax);
    r.LocalTax = county < Currency{} ? Currency{} : county;
}

TableList MarylandTables() {
    return kTables;
}

}  // namespace qm
