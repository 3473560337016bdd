#include "core/currency.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>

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

constexpr char kDigitPairs[] =
    "000102030405060708091011121314151617181920212223242526272829303132333435363738394041424344"
    "4546474849"
    "505152535455565758596061626364656667686970717273747576777879808182838485868788899091929394"
    "9596979899";

// Writes |v| in decimal into the end of buf; returns the first character written.
char* WriteDigits(char* end, std::uint64_t v) {
    while (v >= 100) {
        const std::uint64_t pair = v % 100;
        v /= 100;
        end -= 2;
        end[0] = kDigitPairs[2 * pair];
        end[1] = kDigitPairs[2 * pair + 1];
    }
    if (v >= 10) {
        end -= 2;
        end[0] = kDigitPairs[2 * v];
        end[1] = kDigitPairs[2 * v + 1];
    } else {
        *--end = static_cast<char>('0' + v);
    }
    return end;
}

std::uint64_t Magnitude(std::int64_t v) {
    return v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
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

std::optional<Currency> ParseMoney(std::string_view text) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
        negative = true;
        s = Trim(s.substr(1, s.size() - 2));
    }
    auto takeSign = [&] {
        if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
            if (s.front() == '-') {
                if (negative) return false;
                negative = true;
            }
            s.remove_prefix(1);
        }
        return true;
    };
    if (!takeSign()) return std::nullopt;
    if (!s.empty() && s.front() == '$') {
        s.remove_prefix(1);
        if (!takeSign()) return std::nullopt;
    }
    if (s.empty()) return std::nullopt;

    // Accumulate as a non-negative count of 1/10000, rounding extra decimals half to even.
    constexpr std::uint64_t kMax =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    std::uint64_t whole = 0;
    std::uint64_t frac = 0;
    int fracDigits = 0;
    bool anyDigit = false;
    bool inFrac = false;
    bool prevDigit = false;
    int roundDigit = -1;  // the fifth decimal
    bool stickyBeyond = false;
    for (char c : s) {
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            prevDigit = true;
            const unsigned d = static_cast<unsigned>(c - '0');
            if (!inFrac) {
                if (whole > (kMax - d) / 10) return std::nullopt;
                whole = whole * 10 + d;
            } else if (fracDigits < 4) {
                frac = frac * 10 + d;
                ++fracDigits;
            } else if (roundDigit < 0) {
                roundDigit = static_cast<int>(d);
            } else if (d != 0) {
                stickyBeyond = true;
            }
        } else if (c == ',' && !inFrac && prevDigit) {
            prevDigit = false;
        } else if (c == '.' && !inFrac) {
            inFrac = true;
            prevDigit = false;
        } else {
            return std::nullopt;
        }
    }
    if (!anyDigit) return std::nullopt;
    if (!prevDigit && !inFrac) return std::nullopt;  // trailing comma
    for (; fracDigits < 4; ++fracDigits)
        frac *= 10;
    if (whole > kMax / Currency::kScale) return std::nullopt;
    std::uint64_t raw = whole * Currency::kScale + frac;
    if (roundDigit > 5 || (roundDigit == 5 && (stickyBeyond || (raw & 1) != 0))) ++raw;
    if (raw > kMax) return std::nullopt;
    const auto value = static_cast<std::int64_t>(raw);
    return Currency::fromRaw(negative ? -value : value);
}

std::optional<double> ParseNumber(std::string_view text) {
    std::string_view s = Trim(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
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

char* WriteCurrency(char* end, Currency amount) {
    const std::int64_t cents = RoundToCents(amount).raw() / 100;
    const std::uint64_t mag = Magnitude(cents);
    char* p = end;
    if (cents < 0) *--p = ')';
    const std::uint64_t fraction = mag % 100;
    p -= 2;
    p[0] = kDigitPairs[2 * fraction];
    p[1] = kDigitPairs[2 * fraction + 1];
    *--p = '.';
    std::uint64_t whole = mag / 100;
    while (whole >= 1000) {
        const std::uint64_t group = whole % 1000;
        whole /= 1000;
        p -= 4;
        p[0] = ',';
        p[1] = static_cast<char>('0' + group / 100);
        p[2] = kDigitPairs[2 * (group % 100)];
        p[3] = kDigitPairs[2 * (group % 100) + 1];
    }
    p = WriteDigits(p, whole);
    *--p = '$';
    if (cents < 0) *--p = '(';
    return p;
}

void AppendCurrency(std::string& out, Currency amount) {
    char buf[kCurrencyTextMax];
    char* const end = buf + sizeof buf;
    out.append(WriteCurrency(end, amount), end);
}

std::string FormatCurrency(Currency amount) {
    std::string s;
    AppendCurrency(s, amount);
    return s;
}

char* WriteFixed4(char* end, Currency amount) {
    const std::uint64_t mag = Magnitude(amount.raw());
    const std::uint64_t frac = mag % Currency::kScale;
    char* p = end - 4;
    p[0] = kDigitPairs[2 * (frac / 100)];
    p[1] = kDigitPairs[2 * (frac / 100) + 1];
    p[2] = kDigitPairs[2 * (frac % 100)];
    p[3] = kDigitPairs[2 * (frac % 100) + 1];
    *--p = '.';
    p = WriteDigits(p, mag / Currency::kScale);
    if (amount.raw() < 0) *--p = '-';
    return p;
}

void AppendFixed4(std::string& out, Currency amount) {
    char buf[kFixed4TextMax];
    char* const end = buf + sizeof buf;
    out.append(WriteFixed4(end, amount), end);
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
