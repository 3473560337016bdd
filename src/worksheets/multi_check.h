#pragma once

#include <array>
#include <optional>

#include "core/currency.h"

namespace qm {

// How often one of the checks of the multiple check worksheet is paid, in the order of its
// option columns.
enum class CheckFrequency { kWeekly, kEveryTwoWeeks, kTwiceAMonth, kMonthly };
inline constexpr int kCheckFrequencyCount = 4;

inline constexpr int kCheckCount = 4;

// One check as the worksheet shows it: the amount in its box (nothing when the box is blank)
// and the frequency chosen in its row (nothing when none is chosen).
struct CheckEntry {
    std::optional<Currency> amount;
    std::optional<CheckFrequency> frequency;
};

// The monthly equivalent of one check, in whole cents: weekly x 52 / 12, every two weeks
// x 26 / 12, twice a month x 24 / 12 (worked in double precision, multiplication first, and
// brought back to 1/10000), monthly as it is; then rounded to cents as the display rounds.
Currency MonthlyEquivalent(Currency amount, CheckFrequency frequency);

struct MultiCheckResult {
    // The sum of the monthly equivalents; absent when a check has an amount but no frequency,
    // because a total that silently left that check out would be wrong.
    std::optional<Currency> total;
    // The checks (0-based) that have an amount and no frequency.
    std::array<bool, kCheckCount> missedFrequency{};
    // The amounts are too large for money: no total.
    bool overflow = false;
};

// The Calculate button: every check is worked out again from the amount and frequency shown.
// A blank box counts 0 whatever its frequency.
MultiCheckResult MultiCheckTotal(const std::array<CheckEntry, kCheckCount>& checks);

}  // namespace qm
