/*
 * Pins the number generator and the text cipher built on fixed expected values, so enciphered text
 * made earlier stays readable. Stretching spreads bytes over printable characters and shrinking
 * undoes it; both work in place on the text a Cipher holds. Encipher and Decipher are checked as
 * inverses under one key.
 */
#include "files/cipher.h"

#include <gtest/gtest.h>

#include "calc/one_shot.h"
#include "calc/pipeline.h"

namespace qm {
namespace {

TEST(ClassicRandom, FirstValuesAfterStart) {
    ClassicRandom random;
    const float expected[] = {0.7055475f, 0.533424f, 0.5795186f, 0.2895625f, 0.301948f};
    for (const float e : expected)
        EXPECT_NEAR(random.next(), e, 5e-7);
}

// The two generators start at different positions, so equal results show that a negative argument
// discards the old position. Zero returns the last value without advancing, which is why next()
// still agrees afterwards.
TEST(ClassicRandom, NegativeArgumentRestartsTheSameSequenceAndZeroRepeats) {
    ClassicRandom a;
    ClassicRandom b;
    b.next();
    b.next();
    const float first = a.valueFor(-3.5f);
    EXPECT_EQ(b.valueFor(-3.5f), first);
    EXPECT_EQ(a.valueFor(0), first);
    EXPECT_EQ(a.next(), b.next());
}

TEST(Cipher, KnownEncipherment) {
    EXPECT_EQ(Encipher("Gross Pay: \t$500.00\n", "k"), "AW>c`cMquSifqK`fMyLD[GlAa_W");
    EXPECT_EQ(Decipher("AW>c`cMquSifqK`fMyLD[GlAa_W", "k"), "Gross Pay: \t$500.00\n");
}

// Going through unsigned char keeps bytes above 127 from printing as negative numbers; "abc"
// becomes "97 98 99 ".
std::string Codes(const std::string& s) {
    std::string out;
    for (const char c : s)
        out += std::to_string(static_cast<unsigned char>(c)) + " ";
    return out;
}

// Each byte's low six bits plus 59 make one character, and the top two bits of up to three bytes
// share one more. For "abc" the low parts 33, 34, 35 give 92, 93, 94; the top bits 01 01 01 make
// 21, giving 80.
TEST(Cipher, StretchAndShrinkWithoutKey) {
    struct Case {
        const char* name;
        std::string plain;
        std::string stretched;
    } cases[] = {
        {"three characters pack into a fourth", "abc", "\x5c\x5d\x5e\x50"},
        {"a short last group still gets its packed character", "abcd", "\x5c\x5d\x5e\x50\x5f\x4b"},
        {"high bytes keep their top bits", "\xff\x80\x01", "\x7a\x3b\x3c\x73"},
        {"empty stays empty", "", ""},
    };
    for (const auto& c : cases) {
        Cipher cipher;
        cipher.setText(c.plain);
        cipher.Stretch();
        EXPECT_EQ(Codes(cipher.Text()), Codes(c.stretched)) << c.name;
        cipher.Shrink();
        EXPECT_EQ(cipher.Text(), c.plain) << c.name;
    }
}

TEST(Cipher, StubRoundTripsAndStaysPrintable) {
    CalcRequest request;
    request.worksheet.income = "500";
    request.worksheet.exemptions = "1";
    request.statusOption = 1;
    const std::string stub = PrintIt(CalculateOnce(request).rec);
    const std::string sealed = Encipher(stub, "my key");
    EXPECT_EQ(sealed.size(), stub.size() + (stub.size() + 2) / 3);
    // Six bits plus 59 span 59 to 122.
    for (const char c : sealed) {
        EXPECT_GE(c, 59);
        EXPECT_LE(c, 122);
    }
    EXPECT_EQ(Decipher(sealed, "my key"), stub);
    EXPECT_EQ(Decipher(Decipher(Encipher(sealed, "my key"), "my key"), "my key"), stub);

    // A wrong key raises no error: the length is right and only the text differs.
    const std::string wrong = Decipher(sealed, "other key");
    EXPECT_EQ(wrong.size(), stub.size());
    EXPECT_NE(wrong, stub);
}

TEST(Cipher, TextThatWasNeverStretchedGivesSpacesNotGarbageBytes) {
    Cipher cipher;
    cipher.setText("\x01\x02\x03\x04\x05");  // codes below the stretched range
    cipher.Shrink();
    EXPECT_EQ(cipher.Text(), "   ");
}

}  // namespace
}  // namespace qm
