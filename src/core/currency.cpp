#include "core/currency.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>

#include "core/number_text.h"

namespace qm {

namespace {

// 2^63 as a double: every double below it in magnitude fits in int64.
constexpr double kRawLimit = 9223372036854775808.0;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

Currency Currency::fromDouble(double dollars) {
    const double scaled = std::nearbyint(dollars * static_cast<double>(kScale));
    if (!(scaled > -kRawLimit && scaled < kRawLimit)) throw MoneyOverflow{};
    return fromRaw(static_cast<std::int64_t>(scaled));
}

Currency RoundToCents(Currency amount) {
    const std::int64_t raw = amount.raw();
    std::int64_t cents = raw / 100;
    const std::int64_t rest = raw % 100;
    if (rest >= 50) ++cents;
    if (rest <= -50) --cents;
    return Currency::fromRaw(cents * 100);
}

Currency RoundToDollars(Currency amount) {
    const std::int64_t raw = amount.raw();
    std::int64_t whole = raw / Currency::kScale;
    const std::int64_t rest = raw % Currency::kScale;
    const std::int64_t half = Currency::kScale / 2;
    if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
    if (rest < -half || (rest == -half && (whole & 1) != 0)) --whole;
    return Currency::dollars(whole);
}

namespace {

constexpr std::uint64_t kRawMax =
    static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());

// Plain dollars of up to 14 digits with up to four decimals ("500", "0", "1234.56"): the common
// cell, read without the general rules (it has no sign, grouping or rounding and cannot overflow).
std::optional<Currency> PlainDollars(std::string_view s) {
    static constexpr std::int64_t kFractionScale[] = {10000, 1000, 100, 10, 1};
    const char* p = s.data();
    const char* const end = p + s.size();
    if (s.size() > 19) return std::nullopt;
    // A fifteenth digit is read only to tell that there are too many, so the sum cannot overflow.
    const char* const wholeLimit = p + std::min<std::size_t>(s.size(), 15);
    std::int64_t whole = 0;
    while (p < wholeLimit && *p >= '0' && *p <= '9')
        whole = whole * 10 + (*p++ - '0');
    const auto wholeDigits = p - s.data();
    if (wholeDigits == 0 || wholeDigits > 14) return std::nullopt;
    if (p == end) return Currency::fromRaw(whole * Currency::kScale);
    if (*p++ != '.' || end - p > 4) return std::nullopt;  // at most four decimals
    const auto decimals = end - p;
    std::int64_t fraction = 0;
    for (; p < end; ++p) {
        if (*p < '0' || *p > '9') return std::nullopt;
        fraction = fraction * 10 + (*p - '0');
    }
    return Currency::fromRaw(whole * Currency::kScale + fraction * kFractionScale[decimals]);
}

// Takes the accounting parentheses, a sign and the dollar sign off the front of s ("($12)",
// "-$5", "$-5"); sets negative. False for two minus signs.
bool TakeSignAndSymbol(std::string_view& s, bool& negative) {
    negative = false;
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
        negative = true;
        s = Trim(s.substr(1, s.size() - 2));
    }
    const auto takeSign = [&] {
        if (s.empty() || (s.front() != '-' && s.front() != '+')) return true;
        if (s.front() == '-') {
            if (negative) return false;
            negative = true;
        }
        s.remove_prefix(1);
        return true;
    };
    if (!takeSign()) return false;
    if (!s.empty() && s.front() == '$') {
        s.remove_prefix(1);
        if (!takeSign()) return false;
    }
    return true;
}

// The digits of an amount as they are read: whole dollars, up to four decimals, and what the
// digits past the fourth decimal say about rounding.
class AmountDigits {
  public:
    // Takes one character; false when it cannot be part of an amount here.
    bool take(char c) {
        if (c >= '0' && c <= '9') return digit(static_cast<unsigned>(c - '0'));
        if (c == ',' && !inFrac_ && prevDigit_) {
            prevDigit_ = false;  // a grouping comma must follow a digit
            return true;
        }
        if (c == '.' && !inFrac_) {
            inFrac_ = true;
            prevDigit_ = false;
            return true;
        }
        return false;
    }

    // The count of 1/10000 dollar, rounded half to even; nothing without a digit, after a
    // trailing comma, or out of range.
    std::optional<std::uint64_t> raw() const {
        if (!anyDigit_ || (!prevDigit_ && !inFrac_)) return std::nullopt;
        if (whole_ > kRawMax / Currency::kScale) return std::nullopt;
        std::uint64_t frac = frac_;
        for (int digits = fracDigits_; digits < 4; ++digits)
            frac *= 10;
        std::uint64_t raw = whole_ * Currency::kScale + frac;
        const bool up = roundDigit_ > 5 || (roundDigit_ == 5 && (sticky_ || (raw & 1) != 0));
        if (up) ++raw;
        if (raw > kRawMax) return std::nullopt;
        return raw;
    }

  private:
    bool digit(unsigned d) {
        anyDigit_ = prevDigit_ = true;
        if (!inFrac_) {
            if (whole_ > (kRawMax - d) / 10) return false;
            whole_ = whole_ * 10 + d;
        } else if (fracDigits_ < 4) {
            frac_ = frac_ * 10 + d;
            ++fracDigits_;
        } else if (roundDigit_ < 0) {
            roundDigit_ = static_cast<int>(d);
        } else if (d != 0) {
            sticky_ = true;
        }
        return true;
    }

    std::uint64_t whole_ = 0;
    std::uint64_t frac_ = 0;
    int fracDigits_ = 0;
    int roundDigit_ = -1;  // the fifth decimal
    bool sticky_ = false;  // a non-zero digit after the fifth decimal
    bool anyDigit_ = false;
    bool inFrac_ = false;
    bool prevDigit_ = false;
};

}  // namespace

namespace {

// Money in any form ParseMoney reads. Kept out of line, so that the common plain cell is read
// without its set-up.
[[gnu::noinline]] std::optional<Currency> ParseAnyMoney(std::string_view text) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!TakeSignAndSymbol(s, negative)) return std::nullopt;
    AmountDigits digits;
    for (const char c : s)
        if (!digits.take(c)) return std::nullopt;
    const auto raw = digits.raw();
    if (!raw) return std::nullopt;
    const auto value = static_cast<std::int64_t>(*raw);
    return Currency::fromRaw(negative ? -value : value);
}

}  // namespace

std::optional<Currency> ParseMoney(std::string_view text) {
    if (const auto plain = PlainDollars(text)) return plain;
    return ParseAnyMoney(text);
}

namespace {

constexpr double kPowersOf10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// A plain decimal of at most 15 digits ("6", "0.06", "-1.5"): the digits as a whole number
// divided by a power of ten are both exact, so the one division rounds exactly as reading the
// text would.
std::optional<double> PlainDecimal(std::string_view s) {
    const bool negative = !s.empty() && s.front() == '-';
    if (negative) s.remove_prefix(1);
    std::int64_t digits = 0;
    int count = 0;
    int decimals = -1;
    for (const char c : s) {
        if (c == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (c < '0' || c > '9' || ++count > 15) return std::nullopt;
        digits = digits * 10 + (c - '0');
        if (decimals >= 0) ++decimals;
    }
    if (count == 0 || decimals == 0) return std::nullopt;  // "", ".", "5." go the long way
    const double value = static_cast<double>(digits) / kPowersOf10[decimals < 0 ? 0 : decimals];
    return negative ? -value : value;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    std::string_view s = Trim(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    if (const auto plain = PlainDecimal(s)) return plain;
    double value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc{} || end != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::int16_t> ParseCount(std::string_view text) {
    const auto number = ParseNumber(text);
    if (!number) return std::nullopt;
    const double rounded = std::nearbyint(*number);
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

double PercentEntry(double typed) {
    return typed >= 1 ? typed / 100 : typed;
}

void AppendCurrency(std::string& out, Currency amount) {
    char buf[kCurrencyTextMax];
    out.append(buf, WriteCurrencyForward(buf, amount));
}

std::string FormatCurrency(Currency amount) {
    std::string s;
    AppendCurrency(s, amount);
    return s;
}

void AppendFixed4(std::string& out, Currency amount) {
    char buf[kCurrencyTextMax];
    out.append(buf, WriteFixed4Forward(buf, amount));
}

std::string FormatMoneySetting(Currency amount) {
    std::string s;
    AppendFixed4(s, amount);
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::ostream& operator<<(std::ostream& os, Currency amount) {
    std::string s;
    AppendFixed4(s, amount);
    return os << s;
}

std::string FormatNumber(double value) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc{}) return "0";
    return std::string(buf, end);
}

}  // namespace qm
