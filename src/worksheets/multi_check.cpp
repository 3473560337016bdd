/*
 * Turns each check into a monthly figure and sums them. The total is given only when every check
 * with an amount has a frequency and nothing overflows; otherwise the result carries the flags
 * that say why.
 */
#include "worksheets/multi_check.h"

namespace qm {

Currency MonthlyEquivalent(Currency amount, CheckFrequency frequency) {
    double factor = 0;
    switch (frequency) {
        case CheckFrequency::kWeekly:
            factor = 52;
            break;
        case CheckFrequency::kEveryTwoWeeks:
            factor = 26;
            break;
        case CheckFrequency::kTwiceAMonth:
            factor = 24;
            break;
        case CheckFrequency::kMonthly:
            return RoundToCents(amount);
    }
    // Multiplication first, as a hand calculation would: 100 x 52 / 12 = 433.3333.
    return RoundToCents(Currency::fromDouble(amount.toDouble() * factor / 12.0));
}

MultiCheckResult MultiCheckTotal(const std::array<CheckEntry, kCheckCount>& checks) {
    MultiCheckResult result;
    Currency total;
    bool missed = false;
    for (int i = 0; i < kCheckCount; ++i) {
        const CheckEntry& check = checks[static_cast<std::size_t>(i)];
        // An amount of 0 is still an amount and needs a frequency.
        if (!check.amount) continue;
        if (!check.frequency) {
            result.missedFrequency[static_cast<std::size_t>(i)] = true;
            missed = true;
            continue;
        }
        // The loop goes on after an overflow, so later checks without a frequency are still
        // marked; the partial sum is never returned.
        try {
            total += MonthlyEquivalent(*check.amount, *check.frequency);
        } catch (const MoneyOverflow&) {
            result.overflow = true;
        }
    }
    if (result.overflow) return result;
    if (!missed) result.total = total;
    return result;
}

}  // namespace qm
