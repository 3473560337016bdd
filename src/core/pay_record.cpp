/*
 * Zeroes a record's result amounts and looks up the yearly pay periods of a frequency code.
 */
#include "core/pay_record.h"

namespace qm {

void ClearResults(PayRecord& rec) {
    rec.GrossPay = Currency{};
    rec.Deduction401k = Currency{};
    rec.NonTaxableAmount = Currency{};
    rec.PreFicaAmount = Currency{};
    rec.FederalTax = Currency{};
    rec.StateTax = Currency{};
    rec.LocalTax = Currency{};
    rec.SocialSecurityTax = Currency{};
    rec.MedicareTax = Currency{};
    rec.FicaTax = Currency{};
}

std::int16_t PeriodsFor(std::int16_t frequency) {
    constexpr std::int16_t kPeriods[4] = {52, 24, 26, 12};
    // The code is the table index, so the range test must come before the lookup.
    return frequency >= kWeekly && frequency <= kMonthly ? kPeriods[frequency] : 0;
}

}  // namespace qm
