/*
 * Enciphers text by XOR with bytes from a seeded 24-bit generator, then widens the result to
 * printable characters. Encipher runs KeyString, DoXor and Stretch; Decipher runs KeyString,
 * Shrink and DoXor. Each DoXor moves the generator on, so KeyString has to run again before the
 * same byte sequence can be repeated.
 */
#include "files/cipher.h"

#include <bit>
#include <cmath>

namespace qm {

namespace {

constexpr std::uint32_t kMask24 = 0xFFFFFF;
constexpr std::uint32_t kMultiplier = 0x43FD43FD;
constexpr std::uint32_t kIncrement = 0xC39EC3;
constexpr int kStretchBase = 59;  // ';' — stretched characters run from 59 to 122

}  // namespace

float ClassicRandom::next() {
    // Wrapping at 32 bits does no harm, as only the low 24 bits are kept. They fit a float
    // exactly, so the quotient stays below 1.
    state_ = (state_ * kMultiplier + kIncrement) & kMask24;
    last_ = static_cast<float>(state_) / static_cast<float>(1 << 24);
    return last_;
}

float ClassicRandom::valueFor(float argument) {
    if (argument == 0) return last_;
    if (argument < 0) {
        const auto bits = std::bit_cast<std::uint32_t>(argument);
        // Folds the float's top byte into its low bits before masking: -1 is 0xBF800000 and seeds
        // 0x8000BF.
        state_ = (bits + (bits >> 24)) & kMask24;
    }
    return next();
}

void ClassicRandom::randomize(double number) {
    const auto high = static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(number) >> 32);
    // Replaces the middle 16 bits with the XOR of both halves of the double's high word and keeps
    // the low byte. For 0.5 the high word is 0x3FE00000, giving 0x3FE000 plus that byte.
    state_ = (((high & 0xFFFF) << 8) ^ ((high >> 8) & 0xFFFF00)) | (state_ & 0xFF0000FF);
}

void Cipher::KeyString(std::string_view key) {
    // The fixed argument -1 overwrites the whole state, so the result depends on the key alone.
    random_.randomize(random_.valueFor(-1));
    for (const char c : key) {
        const float r = random_.next();
        // The minus sign makes valueFor reseed. Earlier characters still count, through r; a
        // product of zero only repeats the last value.
        const float x = -r * static_cast<float>(static_cast<unsigned char>(c));
        random_.randomize(random_.valueFor(x));
    }
}

void Cipher::DoXor() {
    for (char& c : text_) {
        const auto b = static_cast<unsigned>(std::floor(random_.next() * 256.0f));
        c = static_cast<char>(static_cast<unsigned char>(c) ^ b);
    }
}

void Cipher::Stretch() {
    std::string out;
    out.reserve(text_.size() + (text_.size() + 2) / 3);
    int packed = 0;
    int inGroup = 0;
    for (const char ch : text_) {
        const int c = static_cast<unsigned char>(ch);
        // "ABC" (65, 66, 67) gives remainders 1, 2, 3, written as "<=>"; the quotients 1, 1, 1
        // pack to 21, written as "P".
        out.push_back(static_cast<char>(c % 64 + kStretchBase));
        packed = packed * 4 + c / 64;
        if (++inGroup == 3) {
            out.push_back(static_cast<char>(packed + kStretchBase));
            packed = 0;
            inGroup = 0;
        }
    }
    if (inGroup != 0) {
        // The missing characters of the last group count as 0.
        for (; inGroup < 3; ++inGroup)
            packed *= 4;
        out.push_back(static_cast<char>(packed + kStretchBase));
    }
    text_ = std::move(out);
}

void Cipher::Shrink() {
    const auto length = static_cast<long>(text_.size());
    if (length == 0) return;
    // Takes off one packed character per group of four or part of one: length 4 holds 3
    // characters, length 2 holds 1.
    const long n = length - ((length - 1) / 4 + 1);
    const auto code = [&](long position) {  // 1-based, as the layout is described
        return static_cast<int>(
            static_cast<unsigned char>(text_[static_cast<std::size_t>(position - 1)]));
    };
    std::string out;
    out.reserve(static_cast<std::size_t>(n));
    long p = 1;
    int h = 0;
    for (long i = 1; i <= n; ++i) {
        const int low = code(p) - kStretchBase;
        int top = 0;
        switch (i % 3) {
            case 1: {
                const long packedAt = 4 * ((i - 1) / 3 + 1);
                // A short last group has its packed character at the very end, hence the clamp. h
                // then serves the whole group.
                h = code(packedAt > length ? length : packedAt) - kStretchBase;
                top = (h / 16) % 4;
                break;
            }
            case 2:
                top = (h / 4) % 4;
                break;
            default:
                top = h % 4;
                ++p;  // step over the packed character
                break;
        }
        ++p;
        const int value = low | (64 * top);
        // Text that was never stretched can give codes outside a byte: keep a space there.
        out.push_back(value >= 0 && value <= 255 ? static_cast<char>(value) : ' ');
    }
    text_ = std::move(out);
}

std::string Encipher(std::string_view text, std::string_view key) {
    Cipher cipher;
    cipher.KeyString(key);
    cipher.setText(std::string(text));
    cipher.DoXor();
    cipher.Stretch();
    return cipher.Text();
}

std::string Decipher(std::string_view text, std::string_view key) {
    Cipher cipher;
    cipher.KeyString(key);
    cipher.setText(std::string(text));
    // Shrinking comes first because DoXor uses one generator value per original byte.
    cipher.Shrink();
    cipher.DoXor();
    return cipher.Text();
}

}  // namespace qm
