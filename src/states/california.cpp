#include <array>
#include <cstdint>
#include <limits>
#include <span>

#include "core/brackets.h"
#include "core/frequency.h"
#include "states/state_procedures.h"
#include "states/state_status.h"

namespace qm {

namespace {

using FrequencyRow = PerFrequency<Currency>;

// Estimated-deduction amount per period for 0-10 estimated-deduction allowances.
constexpr std::array<FrequencyRow, 11> kEstimatedDeduction{{
    {0_usd, 0_usd, 0_usd, 0_usd},
    {19_usd, 42_usd, 38_usd, 83_usd},
    {38_usd, 83_usd, 77_usd, 167_usd},
    {58_usd, 125_usd, 115_usd, 250_usd},
    {77_usd, 167_usd, 154_usd, 333_usd},
    {96_usd, 208_usd, 192_usd, 417_usd},
    {115_usd, 250_usd, 231_usd, 500_usd},
    {135_usd, 292_usd, 269_usd, 583_usd},
    {154_usd, 333_usd, 308_usd, 667_usd},
    {173_usd, 375_usd, 346_usd, 750_usd},
    {192_usd, 417_usd, 385_usd, 833_usd},
}};
// Above 10 allowances: whole dollars per allowance, counted in 16 bits.
constexpr PerFrequency<std::int16_t> kEstimatedDeductionUnit{19, 42, 38, 83};

// Allowance credit per period for 0-10 state allowances.
constexpr std::array<FrequencyRow, 11> kAllowanceCredit{{
    {0_usd, 0_usd, 0_usd, 0_usd},
    {1.31_usd, 2.83_usd, 2.62_usd, 5.67_usd},
    {2.62_usd, 5.67_usd, 5.23_usd, 11.33_usd},
    {3.92_usd, 8.50_usd, 7.85_usd, 17_usd},
    {5.23_usd, 11.33_usd, 10.46_usd, 22.67_usd},
    {6.54_usd, 14.17_usd, 13.08_usd, 28.33_usd},
    {7.85_usd, 17_usd, 15.69_usd, 34_usd},
    {9.15_usd, 19.83_usd, 18.31_usd, 39.67_usd},
    {10.46_usd, 22.67_usd, 20.92_usd, 45.33_usd},
    {11.77_usd, 25.50_usd, 23.54_usd, 51_usd},
    {13.08_usd, 28.33_usd, 26.15_usd, 56.67_usd},
}};
// Above 10 allowances the credit is a product, not a continuation of the rows above.
constexpr FrequencyRow kAllowanceCreditUnit{1.31_usd, 2.83_usd, 2.62_usd, 5.67_usd};

// Rows of the low-income and standard-deduction tables.
enum DeductionRow { kSingleRow, kMarriedFewRow, kMarriedManyRow, kHeadRow };

// Low-income threshold: state wages at or below it are not taxed.
constexpr std::array<FrequencyRow, 4> kLowIncomeThreshold{{
    {154_usd, 334_usd, 308_usd, 668_usd},   // Single
    {154_usd, 334_usd, 308_usd, 668_usd},   // Married, exemption count 0 or 1
    {309_usd, 670_usd, 618_usd, 1340_usd},  // Married, exemption count 2 or more
    {309_usd, 670_usd, 618_usd, 1340_usd},  // Head of household
}};

constexpr std::array<FrequencyRow, 4> kStandardDeduction{{
    {50_usd, 108_usd, 99_usd, 215_usd},   // Single
    {50_usd, 108_usd, 99_usd, 215_usd},   // Married, exemption count 0 or 1
    {99_usd, 215_usd, 199_usd, 431_usd},  // Married, exemption count 2 or more
    {99_usd, 215_usd, 199_usd, 431_usd},  // Head of household
}};

// Bracket tables, over / not over: a wage equal to a bound stays in the lower row. Each row is
// {lower = the bound of the row above, base, rate}; the first row also takes negative wages.
using Brackets = std::array<BracketRow, 6>;

// Single (status options 0 and 8), by frequency.
constexpr std::array<Brackets, 4> kSingleRows{{
    {{{0_usd, 0_usd, 0.01},
      {96_usd, 0.96_usd, 0.02},
      {229_usd, 3.62_usd, 0.04},
      {361_usd, 8.90_usd, 0.06},
      {501_usd, 17.30_usd, 0.08},
      {633_usd, 27.86_usd, 0.093}}},
    {{{0_usd, 0_usd, 0.01},
      {209_usd, 2.09_usd, 0.02},
      {495_usd, 7.82_usd, 0.04},
      {782_usd, 19.28_usd, 0.06},
      {1085_usd, 37.49_usd, 0.08},
      {1372_usd, 60.39_usd, 0.093}}},
    {{{0_usd, 0_usd, 0.01},
      {192_usd, 1.92_usd, 0.02},
      {458_usd, 7.24_usd, 0.04},
      {722_usd, 17.80_usd, 0.06},
      {1002_usd, 34.60_usd, 0.08},
      {1266_usd, 55.72_usd, 0.093}}},
    {{{0_usd, 0_usd, 0.01},
      {418_usd, 4.18_usd, 0.02},
      {991_usd, 15.64_usd, 0.04},
      {1563_usd, 38.52_usd, 0.06},
      {2170_usd, 74.94_usd, 0.08},
      {2743_usd, 120.78_usd, 0.093}}},
}};

// Married (status option 3), by frequency.
constexpr std::array<Brackets, 4> kMarriedRows{{
    {{{0_usd, 0_usd, 0.01},
      {192_usd, 1.92_usd, 0.02},
      {458_usd, 7.24_usd, 0.04},
      {722_usd, 17.80_usd, 0.06},
      {1002_usd, 34.60_usd, 0.08},
      {1266_usd, 55.72_usd, 0.093}}},
    {{{0_usd, 0_usd, 0.01},
      {418_usd, 4.18_usd, 0.02},
      {991_usd, 15.64_usd, 0.04},
      {1563_usd, 38.56_usd, 0.06},
      {2170_usd, 74.98_usd, 0.08},
      {2743_usd, 120.78_usd, 0.093}}},
    {{{0_usd, 0_usd, 0.01},
      {384_usd, 3.84_usd, 0.02},
      {916_usd, 14.48_usd, 0.04},
      {1444_usd, 35.60_usd, 0.06},
      {2004_usd, 69.20_usd, 0.08},
      {2532_usd, 111.44_usd, 0.093}}},
    {{{0_usd, 0_usd, 0.01},
      {836_usd, 8.36_usd, 0.02},
      {1982_usd, 31.28_usd, 0.04},
      {3126_usd, 77.04_usd, 0.06},
      {4340_usd, 149.88_usd, 0.08},
      {5486_usd, 241.56_usd, 0.093}}},
}};

// Head of household (status option 9), by frequency.
constexpr std::array<Brackets, 4> kHeadOfHouseholdRows{{
    {{{0_usd, 0_usd, 0.01},
      {193_usd, 1.93_usd, 0.02},
      {457_usd, 7.22_usd, 0.04},
      {589_usd, 12.50_usd, 0.06},
      {729_usd, 20.90_usd, 0.08},
      {862_usd, 31.48_usd, 0.093}}},
    {{{0_usd, 0_usd, 0.01},
      {418_usd, 4.18_usd, 0.02},
      {991_usd, 15.63_usd, 0.04},
      {1277_usd, 27.09_usd, 0.06},
      {1580_usd, 45.29_usd, 0.08},
      {1867_usd, 68.20_usd, 0.093}}},
    {{{0_usd, 0_usd, 0.01},
      {386_usd, 3.86_usd, 0.02},
      {914_usd, 14.43_usd, 0.04},
      {1179_usd, 25.00_usd, 0.06},
      {1459_usd, 41.81_usd, 0.08},
      {1723_usd, 62.95_usd, 0.093}}},
    {{{0_usd, 0_usd, 0.01},
      {836_usd, 8.36_usd, 0.02},
      {1981_usd, 31.27_usd, 0.04},
      {2554_usd, 54.17_usd, 0.06},
      {3161_usd, 90.59_usd, 0.08},
      {3734_usd, 136.40_usd, 0.093}}},
}};

constexpr BracketTable kSingle = PeriodTable("California, 1998 withholding, single, per period",
                                             BoundRule::OverNotOver, FrequencyColumns(kSingleRows));
constexpr BracketTable kMarried =
    PeriodTable("California, 1998 withholding, married, per period", BoundRule::OverNotOver,
                FrequencyColumns(kMarriedRows));
constexpr BracketTable kHeadOfHousehold =
    PeriodTable("California, 1998 withholding, head of household, per period",
                BoundRule::OverNotOver, FrequencyColumns(kHeadOfHouseholdRows));

constexpr std::array<const BracketTable*, 3> kTables{&kSingle, &kMarried, &kHeadOfHousehold};

// Estimated deductions beyond 10 are counted in 16 bits; an amount that does not fit there
// fails the step and no deduction is taken.
Currency EstimatedDeduction(int count, PayFrequency frequency) {
    if (count <= 0) return Currency{};
    if (count < static_cast<int>(kEstimatedDeduction.size()))
        return kEstimatedDeduction[static_cast<std::size_t>(count)][frequency];
    const int amount = count * kEstimatedDeductionUnit[frequency];
    if (amount > std::numeric_limits<std::int16_t>::max()) throw MoneyOverflow{};
    return Currency::dollars(amount);
}

// A negative allowance count claims no credit.
Currency AllowanceCredit(int count, PayFrequency frequency) {
    if (count <= 0) return Currency{};
    if (count < static_cast<int>(kAllowanceCredit.size()))
        return kAllowanceCredit[static_cast<std::size_t>(count)][frequency];
    return Currency::fromDouble(count * kAllowanceCreditUnit[frequency].toDouble());
}

}  // namespace

void CalifTax(StateContext& ctx) {
    PayRecord& rec = ctx.rec;
    const PayFrequency f = ctx.frequency;

    StateBase(ctx);
    Step(ctx.log, [&] { rec.StateExemptionAmount = EstimatedDeduction(rec.StatePercent, f); });
    ctx.stateTaxableWages = StateGross(ctx) - rec.StateExemptionAmount;

    // Option 8 ("spouse is employed") withholds as single; a status offered for another state
    // falls back to the first California option, Single.
    const BracketTable* table = &kSingle;
    DeductionRow row = kSingleRow;
    if (IsStatus(rec.StateTable, StateStatus::MarriedBothSpouses)) {
        table = &kMarried;
        row = ctx.exemptionCount >= 2 ? kMarriedManyRow : kMarriedFewRow;
    } else if (IsStatus(rec.StateTable, StateStatus::HeadOfHousehold)) {
        table = &kHeadOfHousehold;
        row = kHeadRow;
    }

    Currency tax;
    if (ctx.stateTaxableWages > kLowIncomeThreshold[row][f]) {
        ctx.stateTaxableWages -= kStandardDeduction[row][f];
        tax = TableTax(*table, f, ctx.stateTaxableWages);
    }

    rec.StateExemptionAmount = AllowanceCredit(rec.StateDependents, f);
    CommonEnd(ctx, tax - rec.StateExemptionAmount);
}

TableList CaliforniaTables() {
    return kTables;
}

}  // namespace qm
