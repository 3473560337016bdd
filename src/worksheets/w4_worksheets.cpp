/*
 * Works out lines of the W-4 allowance worksheets as stateless functions: the entries come in as
 * arguments and nothing is kept between calls, so the caller carries a result from one worksheet
 * to the next. Counts that are summed or divided out go through ToCount, which refuses a value
 * beyond 16 bits, while TwoJobLine6 clamps instead.
 */
#include "worksheets/w4_worksheets.h"

#include <cmath>
#include <limits>

namespace qm::w4 {

namespace {

std::optional<std::int16_t> ToCount(double value) {
    const double rounded = std::nearbyint(value);  // the default mode rounds halves to even
    // Written as a negated range test so that NaN, which fails both comparisons, is refused before
    // the cast.
    if (!(rounded >= std::numeric_limits<std::int16_t>::min() &&
          rounded <= std::numeric_limits<std::int16_t>::max()))
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::optional<std::int16_t> ToCount(std::int64_t value) {
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

int Tick(bool ticked) {
    return ticked ? 1 : 0;
}

}  // namespace

std::optional<std::int16_t> PersonalAllowancesLineH(const PersonalAllowancesEntries& e) {
    const int ticks = Tick(e.lineA) + Tick(e.lineB) + Tick(e.lineC) + Tick(e.lineE) + Tick(e.lineF);
    // The typed fractions are added before the one rounding: one tick with 0.4 and 0.4 makes 1.8,
    // so 2, where rounding each first would give 1.
    return ToCount(static_cast<double>(ticks) + e.lineD + e.lineG);
}

Currency DeductionsLine3(Currency line1, Currency line2) {
    return line2 > line1 ? Currency{} : line1 - line2;
}

std::optional<DeductionsResult> DeductionsAndAdjustments(const DeductionsEntries& e) {
    try {
        DeductionsResult r;
        r.line5 = e.line3 + e.line4;
        r.line7 = RoundToCents(r.line5) - e.line6;
        r.line7Shown = r.line7 < Currency{} ? Currency{} : RoundToCents(r.line7);
        // Both raw values have the same scale, so the quotient is a plain count and the integer
        // division drops a part-filled step: 7,400.00 gives 2.
        const auto line8 = ToCount(r.line7Shown.raw() / kDeductionsPerAllowance.raw());
        if (!line8) return std::nullopt;
        r.line8 = *line8;
        // The 64-bit operand selects the integer ToCount; a plain int sum would be ambiguous
        // between the two overloads.
        const auto line10 = ToCount(std::int64_t{r.line8} + e.line9);
        if (!line10) return std::nullopt;
        r.line10 = *line10;
        return r;
    } catch (const MoneyOverflow&) {
        return std::nullopt;
    }
}

TableOnePick PickTableOne(std::int16_t line1, std::int16_t number) {
    TableOnePick pick;
    pick.line2 = number;
    pick.line4 = number;
    if (line1 >= number) {
        pick.line3 = static_cast<std::int16_t>(line1 - number);
        pick.nextPageEnabled = false;
    } else {
        pick.line3 = 0;
        pick.nextPageEnabled = true;
    }
    return pick;
}

std::int16_t TwoJobLine6(std::int16_t line4, std::int16_t line5) {
    // Taken as int because 32767 less -1 does not fit 16 bits; it is clamped to 32767 below.
    const int difference = int{line4} - int{line5};
    if (difference <= 0) return 0;
    return static_cast<std::int16_t>(difference > std::numeric_limits<std::int16_t>::max()
                                         ? std::numeric_limits<std::int16_t>::max()
                                         : difference);
}

Currency TwoJobLine8(std::int16_t line6, Currency line7) {
    return line7 * line6;
}

std::optional<Currency> TwoJobLine9(Currency line8, int paydays) {
    // The lower bound also keeps a zero divisor out of the division.
    if (paydays < kMinPaydays || paydays > kMaxPaydays) return std::nullopt;
    return line8.dividedBy(paydays);
}

std::int16_t AllowancesAfterTableTwoPick(std::int16_t allowances, std::int16_t twoJobLine3,
                                         bool tableOnePickedThisVisit) {
    return tableOnePickedThisVisit ? twoJobLine3 : allowances;
}

}  // namespace qm::w4
