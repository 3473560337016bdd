/*
 * Works out the income tax withheld in one pay period for three states that share one method. Each
 * state supplies an amount per exemption and a pair of bracket tables, written as published rows
 * and regrouped by pay frequency while compiling. ExemptionThenBrackets turns these and the pay
 * context into a tax, and CommonEnd finishes the calculation. Only Utah puts a step between the
 * two. The table pairs also go to the state list, so it shows the same tables the calculation
 * uses.
 */
#include <array>

#include "states/period_tables.h"
#include "states/state_procedures.h"

namespace qm {

namespace {

// Amounts per worksheet exemption.
constexpr PerFrequency<Currency> kVermontPerExemption{51.92_usd, 112.5_usd, 103.85_usd, 225_usd};
// One yearly amount of 2,000 split over 52, 24, 26 and 12 periods: 2,000 / 52 = 38.46 and 2,000 /
// 12 = 166.67. The order must match the cells of the rows below.
constexpr PerFrequency<Currency> kKansasPerExemption{38.46_usd, 83.33_usd, 76.92_usd, 166.67_usd};
// Also 2,000 a year, but with the cents dropped, not rounded: 76.92 becomes 76 and 166.67 becomes
// 166. Deriving these from Kansas's amounts by rounding would give 77 and 167.
constexpr PerFrequency<Currency> kUtahPerExemption{38_usd, 83_usd, 76_usd, 166_usd};

// Vermont and Kansas tables: "not over" bounds (a wage on a bound stays in the lower row); row 1
// has no tax. Cells: Weekly, Twice a month, Every two weeks, Monthly.

// Vermont, Married.
constexpr std::array<PeriodRow, 6> kVermontMarried{{
    {0.0, {{124_usd, 0_usd}, {269_usd, 0_usd}, {248_usd, 0_usd}, {538_usd, 0_usd}}},
    {0.0375, {{899_usd, 0_usd}, {1948_usd, 0_usd}, {1798_usd, 0_usd}, {3896_usd, 0_usd}}},
    {0.07,
     {{1855_usd, 29.06_usd}, {4019_usd, 62.96_usd}, {3710_usd, 58.13_usd}, {8038_usd, 125.93_usd}}},
    {0.0775,
     {{3084_usd, 95.98_usd},
      {6681_usd, 207.93_usd},
      {6167_usd, 191.97_usd},
      {13363_usd, 415.87_usd}}},
    {0.09,
     {{5439_usd, 191.23_usd},
      {11785_usd, 414.24_usd},
      {10879_usd, 382.38_usd},
      {23571_usd, 828.55_usd}}},
    {0.099,
     {{kNoBound, 403.18_usd},
      {kNoBound, 873.60_usd},
      {kNoBound, 806.46_usd},
      {kNoBound, 1747.27_usd}}},
}};

// Vermont, Single.
constexpr std::array<PeriodRow, 6> kVermontSingle{{
    {0.0, {{51_usd, 0_usd}, {110_usd, 0_usd}, {102_usd, 0_usd}, {221_usd, 0_usd}}},
    {0.0375, {{517_usd, 0_usd}, {1121_usd, 0_usd}, {1035_usd, 0_usd}, {2242_usd, 0_usd}}},
    {0.07,
     {{1105_usd, 17.41_usd}, {2394_usd, 37.91_usd}, {2210_usd, 34.99_usd}, {4788_usd, 75.79_usd}}},
    {0.0775,
     {{2493_usd, 58.64_usd},
      {5402_usd, 127.02_usd},
      {4987_usd, 117.24_usd},
      {10804_usd, 254.01_usd}}},
    {0.09,
     {{5385_usd, 166.21_usd},
      {11667_usd, 360.14_usd},
      {10769_usd, 332.46_usd},
      {23333_usd, 720.25_usd}}},
    {0.099,
     {{kNoBound, 426.49_usd},
      {kNoBound, 923.99_usd},
      {kNoBound, 852.84_usd},
      {kNoBound, 1847.86_usd}}},
}};

// Kansas, Married.
constexpr std::array<PeriodRow, 4> kKansasMarried{{
    {0.0, {{96_usd, 0_usd}, {208_usd, 0_usd}, {192_usd, 0_usd}, {417_usd, 0_usd}}},
    {0.035, {{673_usd, 0_usd}, {1458_usd, 0_usd}, {1346_usd, 0_usd}, {2917_usd, 0_usd}}},
    {0.0625,
     {{1250_usd, 20.19_usd}, {2708_usd, 43.75_usd}, {2500_usd, 40.38_usd}, {5417_usd, 87.50_usd}}},
    {0.0645,
     {{kNoBound, 56.25_usd},
      {kNoBound, 121.88_usd},
      {kNoBound, 112.50_usd},
      {kNoBound, 243.75_usd}}},
}};

// Kansas, Single.
constexpr std::array<PeriodRow, 4> kKansasSingle{{
    {0.0, {{58_usd, 0_usd}, {125_usd, 0_usd}, {115_usd, 0_usd}, {250_usd, 0_usd}}},
    {0.035, {{346_usd, 0_usd}, {750_usd, 0_usd}, {692_usd, 0_usd}, {1500_usd, 0_usd}}},
    {0.0675,
     {{635_usd, 10.10_usd}, {1375_usd, 21.88_usd}, {1269_usd, 20.19_usd}, {2750_usd, 43.75_usd}}},
    {0.0775,
     {{kNoBound, 29.57_usd}, {kNoBound, 64.06_usd}, {kNoBound, 59.13_usd}, {kNoBound, 128.13_usd}}},
}};

// Utah tables: "less than" bounds (a wage on a bound moves up to the row that starts there);
// row 1 has no tax. Cells: Weekly, Twice a month, Every two weeks, Monthly.

// Utah, Married.
constexpr std::array<PeriodRow, 7> kUtahMarried{{
    {0.0, {{29_usd, 0_usd}, {63_usd, 0_usd}, {58_usd, 0_usd}, {125_usd, 0_usd}}},
    {0.023, {{58_usd, 0_usd}, {125_usd, 0_usd}, {115_usd, 0_usd}, {250_usd, 0_usd}}},
    {0.031, {{87_usd, 1_usd}, {188_usd, 1_usd}, {173_usd, 1_usd}, {375_usd, 3_usd}}},
    {0.039, {{115_usd, 2_usd}, {250_usd, 3_usd}, {231_usd, 3_usd}, {500_usd, 7_usd}}},
    {0.048, {{144_usd, 3_usd}, {313_usd, 6_usd}, {288_usd, 5_usd}, {625_usd, 12_usd}}},
    {0.056, {{173_usd, 4_usd}, {375_usd, 9_usd}, {346_usd, 8_usd}, {750_usd, 18_usd}}},
    {0.065, {{kNoBound, 6_usd}, {kNoBound, 12_usd}, {kNoBound, 11_usd}, {kNoBound, 25_usd}}},
}};

// Utah, Single.
constexpr std::array<PeriodRow, 7> kUtahSingle{{
    {0.0, {{29_usd, 0_usd}, {63_usd, 0_usd}, {58_usd, 0_usd}, {125_usd, 0_usd}}},
    {0.023, {{43_usd, 0_usd}, {94_usd, 0_usd}, {87_usd, 0_usd}, {188_usd, 0_usd}}},
    {0.031, {{58_usd, 0_usd}, {125_usd, 1_usd}, {115_usd, 1_usd}, {250_usd, 1_usd}}},
    {0.039, {{72_usd, 1_usd}, {156_usd, 2_usd}, {144_usd, 2_usd}, {313_usd, 3_usd}}},
    {0.048, {{87_usd, 1_usd}, {188_usd, 3_usd}, {173_usd, 3_usd}, {375_usd, 6_usd}}},
    {0.056, {{101_usd, 2_usd}, {219_usd, 4_usd}, {202_usd, 4_usd}, {438_usd, 9_usd}}},
    {0.065, {{kNoBound, 3_usd}, {kNoBound, 6_usd}, {kNoBound, 6_usd}, {kNoBound, 12_usd}}},
}};

// The rows above hold one bracket with four frequency cells; these hold one frequency with all its
// brackets, the grouping FrequencyColumns takes. The size in the type must equal the number of
// rows in the source table.
constexpr PeriodBrackets<6> kVermontMarriedRows = ByFrequency(kVermontMarried);
constexpr PeriodBrackets<6> kVermontSingleRows = ByFrequency(kVermontSingle);
constexpr PeriodBrackets<4> kKansasMarriedRows = ByFrequency(kKansasMarried);
constexpr PeriodBrackets<4> kKansasSingleRows = ByFrequency(kKansasSingle);
constexpr PeriodBrackets<7> kUtahMarriedRows = ByFrequency(kUtahMarried);
constexpr PeriodBrackets<7> kUtahSingleRows = ByFrequency(kUtahSingle);

// A weekly wage of 899 stays in row 2 and owes 0.0375 * (899 - 124) = 29.0625, which the base of
// row 3, 29.06, continues.
constexpr BracketTable kVermontMarriedTable =
    PeriodTable("Vermont, 1998 withholding, married, per period", BoundRule::OverNotOver,
                FrequencyColumns(kVermontMarriedRows));
constexpr BracketTable kVermontSingleTable =
    PeriodTable("Vermont, 1998 withholding, single, per period", BoundRule::OverNotOver,
                FrequencyColumns(kVermontSingleRows));
constexpr BracketTable kKansasMarriedTable =
    PeriodTable("Kansas, 1998 withholding, married, per period", BoundRule::OverNotOver,
                FrequencyColumns(kKansasMarriedRows));
// The bound rule shows in the cents here: a weekly 346 owes 0.035 * (346 - 58) = 10.08 in row 2,
// while row 3 would start at 10.10.
constexpr BracketTable kKansasSingleTable =
    PeriodTable("Kansas, 1998 withholding, single, per period", BoundRule::OverNotOver,
                FrequencyColumns(kKansasSingleRows));
// The bases are whole dollars, so the rule matters more than in the other two states: a weekly 87
// takes row 4 and owes 2.00, where row 3 would give 1 + 0.031 * (87 - 58) = 1.899.
constexpr BracketTable kUtahMarriedTable =
    PeriodTable("Utah, 1998 withholding, married, per period", BoundRule::AtLeastLessThan,
                FrequencyColumns(kUtahMarriedRows));
constexpr BracketTable kUtahSingleTable =
    PeriodTable("Utah, 1998 withholding, single, per period", BoundRule::AtLeastLessThan,
                FrequencyColumns(kUtahSingleRows));

// Married comes first, single second, in all three pairs. Both entries are pointers of the same
// type, so the compiler would not notice a swap.
constexpr StatusTables kVermontTables{&kVermontMarriedTable, &kVermontSingleTable};
constexpr StatusTables kKansasTables{&kKansasMarriedTable, &kKansasSingleTable};
constexpr StatusTables kUtahTables{&kUtahMarriedTable, &kUtahSingleTable};

}  // namespace

// The tax is complete before CommonEnd starts, because it is its argument. A married weekly
// taxable wage of 500 falls in row 2: 0.0375 * (500 - 124) = 14.10.
void Vermont(StateContext& ctx) {
    CommonEnd(ctx, ExemptionThenBrackets(ctx, kVermontPerExemption, kVermontTables));
}

// A married monthly taxable wage of 3,000 falls in row 3: 87.50 + 0.0625 * (3,000 - 2,917) =
// 92.6875.
void Kansas(StateContext& ctx) {
    CommonEnd(ctx, ExemptionThenBrackets(ctx, kKansasPerExemption, kKansasTables));
}

// A married weekly taxable wage of 100 gives 2 + 0.039 * (100 - 87) = 2.507 before rounding.
// Rounding after CommonEnd instead would also strip the cents from an additional amount such as
// 10.50.
void Utah(StateContext& ctx) {
    const Currency tax = ExemptionThenBrackets(ctx, kUtahPerExemption, kUtahTables);
    // Utah withholds whole dollars; the additional amount is added after the rounding.
    CommonEnd(ctx, RoundToDollars(tax));
}

TableList VermontTables() {
    return kVermontTables;
}

TableList KansasTables() {
    return kKansasTables;
}

TableList UtahTables() {
    return kUtahTables;
}

}  // namespace qm
