#pragma once

#include <array>

namespace qm {

// Single-byte text that programs on the Windows platform wrote (pay stub files, settings written
// by older programs) is in the Windows-1252 code page: Latin-1, plus "€", curly quotes, dashes
// and a few more in bytes 0x80-0x9F. The five bytes of that range the code page leaves
// unassigned stand for the control characters of the same number, as the platform reads them.
inline constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The character a byte of that code page stands for.
constexpr char16_t FromWindows1252(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : char16_t{byte};
}

}  // namespace qm
