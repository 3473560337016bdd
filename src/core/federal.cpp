/*
 * Computes the federal withholding for one pay period and stores it in the pay record. The bracket
 * rows are compile-time constants, folded into one table per filing status. The calculation picks
 * a table by status and a column by pay frequency, while a bonus bypasses both with a flat rate.
 * Both paths end in the same rounding and floor.
 */
#include "core/federal.h"

namespace qm {

namespace {

using Rows = std::array<BracketRow, 6>;

// 1998 percentage method, by frequency; bounds are "over A, not over B". Row 0 is "not over the
// first limit": no tax.
// Married.
constexpr std::array<Rows, 4> kMarriedRows{{
    // Weekly
    {{{0_usd, 0_usd, 0},
      {124_usd, 0_usd, 0.15},
      {899_usd, 116.25_usd, 0.28},
      {1855_usd, 383.93_usd, 0.31},
      {3084_usd, 764.92_usd, 0.36},
      {5439_usd, 1612.72_usd, 0.396}}},
    // Twice a month
    {{{0_usd, 0_usd, 0},
      {269_usd, 0_usd, 0.15},
      {1948_usd, 251.85_usd, 0.28},
      {4019_usd, 831.73_usd, 0.31},
      {6681_usd, 1656.95_usd, 0.36},
      {11785_usd, 3494.39_usd, 0.396}}},
    // Every two weeks
    {{{0_usd, 0_usd, 0},
      {248_usd, 0_usd, 0.15},
      {1798_usd, 232.50_usd, 0.28},
      {3710_usd, 767.86_usd, 0.31},
      {6167_usd, 1529.53_usd, 0.36},
      {10879_usd, 3225.85_usd, 0.396}}},
    // Monthly
    {{{0_usd, 0_usd, 0},
      {538_usd, 0_usd, 0.15},
      {3896_usd, 503.70_usd, 0.28},
      {8038_usd, 1663.46_usd, 0.31},
      {13363_usd, 3314.21_usd, 0.36},
      {23571_usd, 6989.09_usd, 0.396}}},
}};

// Single.
constexpr std::array<Rows, 4> kSingleRows{{
    // Weekly
    {{{0_usd, 0_usd, 0},
      {51_usd, 0_usd, 0.15},
      {517_usd, 69.90_usd, 0.28},
      {1105_usd, 234.54_usd, 0.31},
      {2493_usd, 664.82_usd, 0.36},
      {5385_usd, 1705.94_usd, 0.396}}},
    // Twice a month
    {{{0_usd, 0_usd, 0},
      {110_usd, 0_usd, 0.15},
      {1121_usd, 151.65_usd, 0.28},
      {2394_usd, 508.09_usd, 0.31},
      {5402_usd, 1440.57_usd, 0.36},
      {11667_usd, 3695.97_usd, 0.396}}},
    // Every two weeks
    {{{0_usd, 0_usd, 0},
      {102_usd, 0_usd, 0.15},
      {1035_usd, 139.95_usd, 0.28},
      {2210_usd, 468.95_usd, 0.31},
      {4987_usd, 1329.82_usd, 0.36},
      {10769_usd, 3411.34_usd, 0.396}}},
    // Monthly
    {{{0_usd, 0_usd, 0},
      {221_usd, 0_usd, 0.15},
      {2242_usd, 303.15_usd, 0.28},
      {4788_usd, 1016.03_usd, 0.31},
      {10804_usd, 2880.99_usd, 0.36},
      {23333_usd, 7391.43_usd, 0.396}}},
}};

// The row blocks must stay in the order of the PayFrequency codes, since position alone ties a
// block to its frequency. Base amounts carry the tax of the lower brackets: weekly, 116.25 is 15%
// of 899 - 124.
constexpr BracketTable kMarried =
    PeriodTable("Federal, 1998 percentage method, married, per period", BoundRule::OverNotOver,
                FrequencyColumns(kMarriedRows));
constexpr BracketTable kSingle = PeriodTable("Federal, 1998 percentage method, single, per period",
                                             BoundRule::OverNotOver, FrequencyColumns(kSingleRows));

// The position is the filing status code, so reordering would swap married and single.
constexpr std::array<const BracketTable*, 2> kTables{&kMarried, &kSingle};

}  // namespace

const BracketTable* FederalTable(std::int16_t status) {
    // Checked before the cast, because a negative status would turn into a huge index.
    if (status < 0 || status > 1) return nullptr;
    return kTables[static_cast<std::size_t>(status)];
}

TableList FederalTables() {
    return kTables;
}

void FederalWithholding(PayRecord& rec) {
    const std::optional<PayFrequency> frequency = rec.frequency();
    const BracketTable* table = FederalTable(rec.FilingStatus);
    if (frequency == PayFrequency::Bonus) {
        // A bonus is taxed on AdjustedWages, not FederalTaxableWages, and needs no valid filing
        // status: $1,000.00 gives $280.00.
        rec.FederalTax = rec.AdjustedWages.times(kBonusFlatRate);
    } else if (frequency && table != nullptr) {
        // Bonus was handled above, so the frequency is a regular one with its own column.
        rec.FederalTax = TableTax(*table, *frequency, rec.FederalTaxableWages);
    }
    // Without a table the amount of the last calculation stands and is only rounded and floored.
    rec.FederalTax = RoundToCents(rec.FederalTax);
    if (rec.FederalTax < Currency{}) rec.FederalTax = Currency{};
}

}  // namespace qm
