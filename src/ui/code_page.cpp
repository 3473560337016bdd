/*
 * Converts text between QString and the single bytes of code page 1252. Both directions share one
 * table for 0x80-0x9F; outside it a byte equals its Unicode number. Decoding takes any byte, while
 * encoding gives up at the first character that has none.
 */
#include "ui/code_page.h"

#include <QList>
#include <array>

namespace qm::ui {

namespace {

// Bytes 0x80-0x9F; the five the code page leaves unassigned stand for the control characters
// of the same number, as the platform itself reads them.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::optional<char> ByteOf(char32_t c) {
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c) return static_cast<char>(0x80 + i);
    // U+0081 was already found in the table, but U+0080 is not there and falls through to nullopt.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    return std::nullopt;
}

}  // namespace

QString FromCodePage1252(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char b : bytes) {
        // Where char is signed, 0x80 would be negative and miss the table without this cast.
        const auto u = static_cast<unsigned char>(b);
        text += (u >= 0x80 && u < 0xA0) ? QChar(kHigh[u - 0x80]) : QChar(u);
    }
    return text;
}

std::optional<QByteArray> ToCodePage1252(const QString& text, QString* unheld) {
    QByteArray bytes;
    bytes.reserve(text.size());
    // Whole code points are walked, so a character beyond U+FFFF is reported complete and not as
    // half a surrogate pair.
    for (const char32_t c : text.toUcs4()) {
        const std::optional<char> b = ByteOf(c);
        if (!b) {
            if (unheld != nullptr) *unheld = QString::fromUcs4(&c, 1);
            return std::nullopt;
        }
        bytes += *b;
    }
    return bytes;
}

}  // namespace qm::ui
