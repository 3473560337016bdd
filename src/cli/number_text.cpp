#include "cli/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace qm::cli {

namespace {

constexpr double kPowersOf10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

int DigitCount(std::uint64_t n) {
    int count = 1;
    while (n >= 10) {
        n /= 10;
        ++count;
    }
    return count;
}

// The digits of n with a point before the last decimals digits, forward at p.
char* WriteFixed(char* p, std::uint64_t n, int decimals) {
    char digits[24];
    char* const end = digits + sizeof digits;
    char* d = end;
    do {
        *--d = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    while (end - d <= decimals)
        *--d = '0';  // 0.06: the leading zeros after the point
    const char* point = end - decimals;
    while (d < point)
        *p++ = *d++;
    if (decimals == 0) return p;
    *p++ = '.';
    while (d < end)
        *p++ = *d++;
    return p;
}

}  // namespace

char* WriteShortest(char* p, double v) {
    const double magnitude = std::fabs(v);
    if (v == 0 && !std::signbit(v)) {
        *p++ = '0';
        return p;
    }
    // Far from 1 the exponent form often wins: those take the general path.
    if (magnitude >= 1e-3 && magnitude < 1e9) {
        // The fewest decimals that read back as v. With at most 15 significant digits no other
        // text of that length reads back as v, so it is the one the general formatter picks.
        for (int decimals = 0; decimals <= 9; ++decimals) {
            const double scaled = std::nearbyint(magnitude * kPowersOf10[decimals]);
            if (scaled >= 1e15) break;
            if (scaled / kPowersOf10[decimals] != magnitude) continue;
            const auto n = static_cast<std::uint64_t>(scaled);
            // The exponent form ("1e+05") wins only when strictly shorter.
            std::uint64_t significant = n;
            while (significant % 10 == 0)
                significant /= 10;
            const int sig = DigitCount(significant);
            const int exponent = DigitCount(n) - 1 - decimals;
            const int fixedLength =
                decimals == 0 ? DigitCount(n) : (exponent < 0 ? 1 : exponent + 1) + 1 + decimals;
            const int expLength = sig + (sig > 1 ? 1 : 0) + 4;  // d[.ddd]e-NN
            if (expLength < fixedLength) break;
            if (v < 0) *p++ = '-';
            return WriteFixed(p, n, decimals);
        }
    }
    return std::to_chars(p, p + 32, v).ptr;
}

}  // namespace qm::cli
