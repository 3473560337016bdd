#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>

#include "core/brackets.h"
#include "states/state_procedures.h"

namespace qm {

namespace {

// Rate schedules offered for Connecticut: "Rate A" to "Rate D".
constexpr int kRateCount = 4;

// Personal exemption: the full amount up to the start of the phase-out, then 1000 less for
// every 1000 (or part of it) of yearly wages above the start, never below 0.
struct ExemptionRow {
    Currency full;
    Currency phaseOutStart;
};
constexpr std::array<ExemptionRow, kRateCount> kExemption{{
    {12000_usd, 24000_usd},  // Rate A (0 above 35000)
    {19000_usd, 38000_usd},  // Rate B (0 above 56000)
    {24000_usd, 48000_usd},  // Rate C (0 above 71000)
    {24000_usd, 48000_usd},  // Rate D (0 above 71000)
}};
constexpr Currency kExemptionStep = 1000_usd;

// Yearly tax on the taxable wages, over / not over: a wage equal to the bound stays in the
// first row, which also takes wages of 0 or less.
using TaxRows = std::array<BracketRow, 2>;
constexpr std::array<TaxRows, kRateCount> kTaxRows{{
    {{{0_usd, 0_usd, 0.03}, {4500_usd, 135_usd, 0.045}}},  // Rate A
    {{{0_usd, 0_usd, 0.03}, {7000_usd, 210_usd, 0.045}}},  // Rate B
    {{{0_usd, 0_usd, 0.03}, {9000_usd, 270_usd, 0.045}}},  // Rate C
    {{{0_usd, 0_usd, 0.03}, {4500_usd, 135_usd, 0.045}}},  // Rate D
}};
constexpr std::array<BracketTable, kRateCount> kTax{
    YearlyTable("Connecticut, 1998 withholding, Rate A, yearly", BoundRule::OverNotOver,
                kTaxRows[0]),
    YearlyTable("Connecticut, 1998 withholding, Rate B, yearly", BoundRule::OverNotOver,
                kTaxRows[1]),
    YearlyTable("Connecticut, 1998 withholding, Rate C, yearly", BoundRule::OverNotOver,
                kTaxRows[2]),
    YearlyTable("Connecticut, 1998 withholding, Rate D, yearly", BoundRule::OverNotOver,
                kTaxRows[3]),
};

// Personal credit as a fraction of the tax, looked up with the yearly wages, over / not over:
// a row applies up to and including its own bound. Rate D has no credit.
struct CreditLine {
    double fraction;
    std::array<Currency, 3> notOver;  // Rate A, Rate B, Rate C
};
// clang-format off
constexpr CreditLine kCreditTable[] = {
    {0, {12000_usd, 19000_usd, 24000_usd}},
    {0.75, {15000_usd, 24000_usd, 30000_usd}},
    {0.70, {15500_usd, 24500_usd, 30500_usd}},
    {0.65, {16000_usd, 25000_usd, 31000_usd}},
    {0.60, {16500_usd, 25500_usd, 31500_usd}},
    {0.55, {17000_usd, 26000_usd, 32000_usd}},
    {0.50, {17500_usd, 26500_usd, 32500_usd}},
    {0.45, {18000_usd, 27000_usd, 33000_usd}},
    {0.40, {18500_usd, 27500_usd, 33500_usd}},
    {0.35, {20000_usd, 34000_usd, 40000_usd}},
    {0.30, {20500_usd, 34500_usd, 40500_usd}},
    {0.25, {21000_usd, 35000_usd, 41000_usd}},
    {0.20, {21500_usd, 35500_usd, 41500_usd}},
    {0.15, {25000_usd, 44000_usd, 50000_usd}},
    {0.14, {25500_usd, 44500_usd, 50500_usd}},
    {0.13, {26000_usd, 45000_usd, 51000_usd}},
    {0.12, {26500_usd, 45500_usd, 51500_usd}},
    {0.11, {27000_usd, 46000_usd, 52000_usd}},
    {0.10, {48000_usd, 74000_usd, 96000_usd}},
    {0.09, {48500_usd, 74500_usd, 96500_usd}},
    {0.08, {49000_usd, 75000_usd, 97000_usd}},
    {0.07, {49500_usd, 75500_usd, 97500_usd}},
    {0.06, {50000_usd, 76000_usd, 98000_usd}},
    {0.05, {50500_usd, 76500_usd, 98500_usd}},
    {0.04, {51000_usd, 77000_usd, 99000_usd}},
    {0.03, {51500_usd, 77500_usd, 99500_usd}},
    {0.02, {52000_usd, 78000_usd, 100000_usd}},
    {0.01, {52500_usd, 78500_usd, 100500_usd}},
};
// clang-format on

// The credit table of one rate as bracket rows {lower = the bound of the row above, -, fraction},
// closed by a row of fraction 0 above the last bound.
using CreditRows = std::array<BracketRow, std::size(kCreditTable) + 1>;
constexpr CreditRows CreditRowsFor(std::size_t rate) {
    CreditRows rows{};
    rows[0] = {Currency{}, Currency{}, kCreditTable[0].fraction};
    for (std::size_t i = 1; i < std::size(kCreditTable); ++i)
        rows[i] = {kCreditTable[i - 1].notOver[rate], Currency{}, kCreditTable[i].fraction};
    rows.back() = {kCreditTable[std::size(kCreditTable) - 1].notOver[rate], Currency{}, 0};
    return rows;
}
constexpr std::array<CreditRows, 3> kCreditRows{CreditRowsFor(0), CreditRowsFor(1),
                                                CreditRowsFor(2)};
constexpr std::array<BracketRow, 1> kNoCreditRows{{{Currency{}, Currency{}, 0}}};
constexpr std::array<BracketTable, kRateCount> kCredit{
    YearlyTable("Connecticut, 1998 personal credit, Rate A, yearly wages", BoundRule::OverNotOver,
                kCreditRows[0], TableKind::CreditFraction),
    YearlyTable("Connecticut, 1998 personal credit, Rate B, yearly wages", BoundRule::OverNotOver,
                kCreditRows[1], TableKind::CreditFraction),
    YearlyTable("Connecticut, 1998 personal credit, Rate C, yearly wages", BoundRule::OverNotOver,
                kCreditRows[2], TableKind::CreditFraction),
    YearlyTable("Connecticut, Rate D has no personal credit", BoundRule::OverNotOver, kNoCreditRows,
                TableKind::CreditFraction),
};

constexpr std::array<const BracketTable*, 8> kTables{
    &kTax[0], &kTax[1], &kTax[2], &kTax[3], &kCredit[0], &kCredit[1], &kCredit[2], &kCredit[3]};

Currency PersonalExemption(const ExemptionRow& row, Currency yearlyWages) {
    if (yearlyWages <= row.phaseOutStart) return row.full;
    const Currency excess = yearlyWages - row.phaseOutStart;
    std::int64_t steps = excess.raw() / kExemptionStep.raw();
    if (excess.raw() % kExemptionStep.raw() != 0) ++steps;
    if (steps >= row.full.raw() / kExemptionStep.raw()) return Currency{};
    return row.full - kExemptionStep * steps;
}

}  // namespace

void Connecticut(StateContext& ctx) {
    PayRecord& rec = ctx.rec;
    // "Rate E" belongs to New Jersey; left chosen here it counts as "Rate A".
    const std::size_t rate = rec.StateRate >= 0 && rec.StateRate < kRateCount
                                 ? static_cast<std::size_t>(rec.StateRate)
                                 : 0;

    StateBase(ctx);
    const Currency yearlyWages = StateGross(ctx) * PeriodsPerYear(ctx.frequency);
    ctx.stateTaxableWages = yearlyWages - PersonalExemption(kExemption[rate], yearlyWages);

    const Currency tax = TableTax(kTax[rate], ctx.stateTaxableWages);
    const Currency afterCredit = tax.times(1 - TableFraction(kCredit[rate], yearlyWages));

    CommonEnd(ctx, afterCredit.dividedBy(ctx.periodsPerYear));
}

bool StatusFollowsFederal(StateProcedure state) {
    return state == &Connecticut;
}

std::int16_t StateStatusIn(StateProcedure state, std::int16_t chosen, std::int16_t federal) {
    return StatusFollowsFederal(state) ? federal : chosen;
}

TableList ConnecticutTables() {
    return kTables;
}

}  // namespace qm
