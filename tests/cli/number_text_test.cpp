// The short paths for plain numbers must give exactly what the general routines give.
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "core/currency.h"

namespace {

// The reference text. Without a format argument std::to_chars gives the shortest digits that read
// back as the same double, and it writes no terminator, so the string is cut at the returned ptr.
std::string General(double v) {
    char buf[64];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// The pointer WriteShortest returns is used as the end of the string, so it has to stand just past
// the last character written.
std::string Short(double v) {
    char buf[64];
    return std::string(buf, qm::WriteShortest(buf, v));
}

TEST(NumberText, RatesWrittenAsTheGeneralFormatterWritesThem) {
    // Typed rates as the calculation keeps them, and values either side of where the exponent
    // form becomes the shorter one.
    for (const double v :
         {0.0,         -0.0,    0.06,  0.035,   0.1,     1.0,      6.0,       0.015,       0.0765,
          1e-3,        9.99e-4, 1e-4,  0.00012, 10000.0, 100000.0, 120000.0,  1234567.0,   1e8,
          123456789.5, 1e9,     2.5e9, -0.06,   -2.0,    1.0 / 3,  0.1 + 0.2, 12.345678912})
        EXPECT_EQ(Short(v), General(v)) << General(v);
    // The fixed seed gives the same values in each run, so a failure can be repeated.
    std::mt19937_64 random(14);
    for (int i = 0; i < 200000; ++i) {
        // Decimals of up to 9 places, and arbitrary bit patterns of finite doubles.
        const double decimal = static_cast<double>(random() % 100000000000) /
                               static_cast<double>(std::uint64_t{1} << (random() % 30));
        EXPECT_EQ(Short(decimal), General(decimal));
        // A whole number below 1,000,000 over 10^0 to 10^9: 6 over 10^2 gives 0.06.
        const double typed =
            static_cast<double>(random() % 1000000) / std::pow(10.0, double(random() % 10));
        EXPECT_EQ(Short(typed), General(typed));
        const double percent = qm::PercentEntry(typed);
        EXPECT_EQ(Short(percent), General(percent));
        const std::uint64_t bits = random();
        double any = 0;
        // Copying the bits reads them as a double without breaking the aliasing rules; infinities
        // and NaNs are then skipped.
        std::memcpy(&any, &bits, sizeof any);
        if (std::isfinite(any)) {
            EXPECT_EQ(Short(any), General(any));
        }
        if (HasFailure()) break;
    }
}

TEST(NumberText, PlainDecimalsReadAsTheGeneralReaderReadsThem) {
    // from_chars leaves v at 0 when it reads nothing, and its end pointer is dropped here, so this
    // lambda suits only text that is a number throughout.
    const auto general = [](const std::string& s) {
        double v = 0;
        std::from_chars(s.data(), s.data() + s.size(), v);
        return v;
    };
    for (const char* s : {"6", "0.06", "-1.5", "3.5", "0", "-0", "007", ".5", "123456789012345",
                          "0.000000000000001", "99999.99999", "1.1", "0.3", "2.675"}) {
        const auto read = qm::ParseNumber(s);
        ASSERT_TRUE(read) << s;
        EXPECT_EQ(General(*read), General(general(s))) << s;
        EXPECT_EQ(std::signbit(*read), std::signbit(general(s))) << s;
    }
    std::mt19937_64 random(8);
    for (int i = 0; i < 100000; ++i) {
        std::string s = std::to_string(random() % 10000000);
        // A position equal to the length leaves the digits whole, so the point never comes last:
        // 1234 with position 2 becomes 12.34, with position 0 .1234.
        if (const auto at = random() % (s.size() + 1); at < s.size()) s.insert(at, ".");
        // An empty optional equals no double, so a refused number fails here too.
        EXPECT_EQ(qm::ParseNumber(s), general(s)) << s;
        if (HasFailure()) break;
    }
    for (const char* s : {"", ".", "5.", "1.2.3", "--1", "1e3", "12a"})
        EXPECT_EQ(qm::ParseNumber(s).has_value(), s == std::string("5.") || s == std::string("1e3"))
            << s;
}

}  // namespace
