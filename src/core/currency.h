#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

// Thrown when an amount leaves the 64-bit range. Calculation steps catch it so a failed step
// leaves its target untouched instead of taking the program down.
struct MoneyOverflow {};

// Money as a signed count of 1/10000 dollar. Sums are exact; products with a rate go through
// double precision and come back with round-half-to-even on the last place.
class Currency {
  public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Currency() = default;

    static constexpr Currency fromRaw(std::int64_t raw) {
        Currency c;
        c.raw_ = raw;
        return c;
    }
    // Whole dollars, exactly.
    static constexpr Currency dollars(std::int64_t whole) {
        std::int64_t r = 0;
        if (__builtin_mul_overflow(whole, kScale, &r)) throw MoneyOverflow{};
        return fromRaw(r);
    }
    // A double amount of dollars: scaled by 10000, rounded half to even. NaN or out of range fails.
    static Currency fromDouble(double dollars);

    constexpr std::int64_t raw() const { return raw_; }
    double toDouble() const { return static_cast<double>(raw_) / static_cast<double>(kScale); }

    // The amount times a rate or fraction, through double precision.
    Currency times(double factor) const { return fromDouble(toDouble() * factor); }
    // The amount divided by a count (for example pay periods), through double precision.
    Currency dividedBy(double divisor) const { return fromDouble(toDouble() / divisor); }

    constexpr Currency operator+(Currency o) const {
        std::int64_t r = 0;
        if (__builtin_add_overflow(raw_, o.raw_, &r)) throw MoneyOverflow{};
        return fromRaw(r);
    }
    constexpr Currency operator-(Currency o) const {
        std::int64_t r = 0;
        if (__builtin_sub_overflow(raw_, o.raw_, &r)) throw MoneyOverflow{};
        return fromRaw(r);
    }
    constexpr Currency operator-() const { return Currency{} - *this; }
    // Times a whole number, exactly.
    constexpr Currency operator*(std::int64_t n) const {
        std::int64_t r = 0;
        if (__builtin_mul_overflow(raw_, n, &r)) throw MoneyOverflow{};
        return fromRaw(r);
    }
    constexpr Currency& operator+=(Currency o) { return *this = *this + o; }
    constexpr Currency& operator-=(Currency o) { return *this = *this - o; }

    constexpr auto operator<=>(const Currency&) const = default;
    constexpr bool isZero() const { return raw_ == 0; }

  private:
    std::int64_t raw_ = 0;
};

namespace detail {
constexpr std::int64_t ParseLiteral(const char* s) {
    std::int64_t whole = 0;
    std::int64_t frac = 0;
    int fracDigits = 0;
    bool inFrac = false;
    for (; *s; ++s) {
        if (*s == '\'') continue;
        if (*s == '.') {
            inFrac = true;
            continue;
        }
        if (*s < '0' || *s > '9') throw "bad money literal";
        if (inFrac) {
            if (++fracDigits > 4) throw "money literal has more than four decimals";
            frac = frac * 10 + (*s - '0');
        } else {
            whole = whole * 10 + (*s - '0');
        }
    }
    for (; fracDigits < 4; ++fracDigits)
        frac *= 10;
    return whole * Currency::kScale + frac;
}
}  // namespace detail

// Exact money literals for tables: 1612.72_usd, 124_usd.
consteval Currency operator""_usd(const char* s) {
    return Currency::fromRaw(detail::ParseLiteral(s));
}

// Rounds to whole cents; half a cent goes away from zero, as the currency display does.
Currency RoundToCents(Currency amount);

// Rounds to whole dollars, halves to even (the state procedures that withhold whole dollars).
Currency RoundToDollars(Currency amount);

// Reads money typed by a user or stored in a setting: "500", "1234.5", "$1,234.50", "($12.00)",
// "-7.65". Read as an exact decimal; digits past the fourth decimal round half to even.
// Empty or unreadable text, or an amount out of range, gives nothing.
std::optional<Currency> ParseMoney(std::string_view text);

// Reads a plain number ("6", "0.06", "1.5", "-2"). Unreadable or non-finite text gives nothing.
std::optional<double> ParseNumber(std::string_view text);

// Reads a whole count into 16 bits ("3", "15"; "3.6" rounds half to even). Unreadable or out of
// range gives nothing.
std::optional<std::int16_t> ParseCount(std::string_view text);

// A rate typed as a percentage or a fraction: 1 or more is a percentage.
double PercentEntry(double typed);

// The display form: "$1,234.50", "($12.00)". Rounds to cents on the way, like RoundToCents.
std::string FormatCurrency(Currency amount);
void AppendCurrency(std::string& out, Currency amount);
// Written in place into a longer text: WriteCurrencyForward (core/number_text.h), which needs
// kCurrencyTextMax characters.
inline constexpr int kCurrencyTextMax = 32;

// A setting value: plain decimal, no sign of currency, grouping or trailing zeros ("500", "12.5").
std::string FormatMoneySetting(Currency amount);

// Four decimals, '-' for negatives ("59.5600", "-7.6500"): machine-readable output.
void AppendFixed4(std::string& out, Currency amount);
// Written in place: WriteFixed4Forward (core/number_text.h), kCurrencyTextMax characters.

// Four decimals, for diagnostics and test output.
std::ostream& operator<<(std::ostream& os, Currency amount);

// Shortest decimal text of a double that reads back to the same value ("0.06", "1.5").
std::string FormatNumber(double value);

}  // namespace qm
