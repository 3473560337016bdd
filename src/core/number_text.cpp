#include "core/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

namespace qm {

namespace {

constexpr double kPowersOf10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

int DigitCount(std::uint64_t n) {
    if (n < 10) return 1;  // most amounts are short
    if (n < 100) return 2;
    if (n < 1000) return 3;
    int count = 1;
    while (n >= 10) {
        n /= 10;
        ++count;
    }
    return count;
}

// The digits of n with a point before the last decimals digits ("0.06" for 6 and 2), forward at
// p.
char* WriteFixed(char* p, std::uint64_t n, int decimals) {
    const int digits = DigitCount(n);
    const int whole = digits > decimals ? digits - decimals : 1;
    char* const end = p + whole + (decimals == 0 ? 0 : 1 + decimals);
    char* q = end;
    for (int i = 0; i < decimals; ++i) {
        *--q = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    if (decimals != 0) *--q = '.';
    do {
        *--q = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (q != p);
    return end;
}

// The last count decimal digits of n (with leading zeros), forward at p.
char* WriteDigits(char* p, std::uint64_t n, int count) {
    char* const end = p + count;
    char* q = end;
    while (q - p >= 2) {
        q -= 2;
        std::memcpy(q, kDigitPairs + 2 * (n % 100), 2);
        n /= 100;
    }
    if (q != p) *--q = static_cast<char>('0' + n % 10);
    return end;
}

// Two digits of n < 100, forward at p.
char* WritePair(char* p, std::uint32_t n) {
    std::memcpy(p, kDigitPairs + std::size_t{2} * n, 2);
    return p + 2;
}

// One or two digits of n < 100, without a leading zero, forward at p.
char* WriteUpTo2(char* p, std::uint32_t n) {
    if (n < 10) {
        *p = static_cast<char>('0' + n);
        return p + 1;
    }
    return WritePair(p, n);
}

// n < 1,000,000 in decimal, without leading zeros, forward at p.
char* WriteUpTo6(char* p, std::uint32_t n) {
    if (n < 100) return WriteUpTo2(p, n);
    if (n < 10000) {
        const std::uint32_t high = n / 100;
        return WritePair(WriteUpTo2(p, high), n - high * 100);
    }
    const std::uint32_t high = n / 10000;
    const std::uint32_t low = n - high * 10000;
    const std::uint32_t middle = low / 100;
    return WritePair(WritePair(WriteUpTo2(p, high), middle), low - middle * 100);
}

std::uint64_t Magnitude(std::int64_t v) {
    return v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// The fewest decimals (up to nine) that read back as magnitude, with its digits as a whole number:
// 0.035 is {35, 3}. With at most 15 significant digits no other text of that length reads back
// as the value, so it is the one the general formatter picks. Nothing outside 1e-3 to 1e9 or
// when more decimals are needed.
std::optional<std::pair<std::uint64_t, int>> FewestDecimals(double magnitude) {
    if (magnitude >= 1e-3 && magnitude < 1e6) {
        // Below 1e6 one product by 1e9 is within 0.2 of the digits of any text of at most nine
        // decimals that reads back as the value, so one rounding finds them; the fewest decimals
        // are those digits without their trailing zeros.
        const double scaled = std::nearbyint(magnitude * 1e9);
        if (scaled / 1e9 != magnitude) return std::nullopt;
        auto n = static_cast<std::uint64_t>(scaled);
        int decimals = 9;
        // Typed rates have few decimals: take the trailing zeros four at a time first.
        while (decimals >= 4 && n % 10000 == 0) {
            n /= 10000;
            decimals -= 4;
        }
        while (decimals > 0 && n % 10 == 0) {
            n /= 10;
            --decimals;
        }
        return std::pair{n, decimals};
    }
    if (magnitude >= 1e6 && magnitude < 1e9) {
        for (int decimals = 0; decimals <= 9; ++decimals) {
            const double scaled = std::nearbyint(magnitude * kPowersOf10[decimals]);
            if (scaled >= 1e15) break;
            if (scaled / kPowersOf10[decimals] == magnitude)
                return std::pair{static_cast<std::uint64_t>(scaled), decimals};
        }
    }
    return std::nullopt;
}

}  // namespace

char* WriteFixed4Forward(char* p, Currency amount) {
    const std::int64_t raw = amount.raw();
    if (raw == 0) {  // most result columns of a row
        static constexpr std::string_view kZero = "0.0000";
        std::memcpy(p, kZero.data(), kZero.size());
        return p + kZero.size();
    }
    if (raw < 0) *p++ = '-';
    const std::uint64_t magnitude = Magnitude(raw);
    std::uint32_t fraction = 0;
    if (magnitude <= std::numeric_limits<std::uint32_t>::max()) {
        // Under $429,497, the usual amount: 32-bit arithmetic is cheaper.
        const auto small = static_cast<std::uint32_t>(magnitude);
        const std::uint32_t whole = small / 10000;
        p = WriteUpTo6(p, whole);
        fraction = small - whole * 10000;
    } else {
        const std::uint64_t whole = magnitude / Currency::kScale;
        p = WriteDigits(p, whole, DigitCount(whole));
        fraction = static_cast<std::uint32_t>(magnitude % Currency::kScale);
    }
    *p++ = '.';
    const std::uint32_t high = fraction / 100;
    return WritePair(WritePair(p, high), fraction - high * 100);
}

char* WriteCurrencyForward(char* p, Currency amount) {
    // To whole cents, halves away from zero, as RoundToCents does.
    const std::int64_t raw = amount.raw();
    const std::uint64_t cents = Magnitude(raw) / 100 + (Magnitude(raw) % 100 >= 50 ? 1 : 0);
    const bool negative = raw < 0 && cents != 0;
    if (negative) *p++ = '(';
    *p++ = '$';
    std::uint64_t whole = cents / 100;
    const auto fraction = static_cast<std::uint32_t>(cents % 100);
    if (whole < 1000) {
        p = WriteUpTo6(p, static_cast<std::uint32_t>(whole));
    } else {
        // Groups of three digits from the left: the first may be shorter.
        const int digits = DigitCount(whole);
        const int first = digits % 3 == 0 ? 3 : digits % 3;
        std::uint64_t divisor = 1;
        for (int i = first; i < digits; i += 3)
            divisor *= 1000;
        p = WriteDigits(p, whole / divisor, first);
        whole %= divisor;
        while (divisor > 1) {
            divisor /= 1000;
            *p++ = ',';
            p = WriteDigits(p, whole / divisor, 3);
            whole %= divisor;
        }
    }
    *p++ = '.';
    p = WritePair(p, fraction);
    if (negative) *p++ = ')';
    return p;
}

char* WriteShortest(char* p, double v) {
    const double magnitude = std::fabs(v);
    if (v == 0 && !std::signbit(v)) {
        *p++ = '0';
        return p;
    }
    // Far from 1 the exponent form often wins: those take the general path.
    if (const auto fixed = FewestDecimals(magnitude)) {
        const auto [n, decimals] = *fixed;
        // The exponent form ("1e+05") wins only when strictly shorter.
        std::uint64_t significant = n;
        while (significant % 10 == 0)
            significant /= 10;
        const int sig = DigitCount(significant);
        const int exponent = DigitCount(n) - 1 - decimals;
        const int fixedLength =
            decimals == 0 ? DigitCount(n) : (exponent < 0 ? 1 : exponent + 1) + 1 + decimals;
        const int expLength = sig + (sig > 1 ? 1 : 0) + 4;  // d[.ddd]e-NN
        if (expLength >= fixedLength) {
            if (v < 0) *p++ = '-';
            return WriteFixed(p, n, decimals);
        }
    }
    return std::to_chars(p, p + 32, v).ptr;
}

}  // namespace qm
