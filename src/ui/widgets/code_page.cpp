/*
 * Converts between Windows-1252 bytes and QString text through one table for the high bytes, and
 * gives up on a whole text at its first unheld character.
 */
#include "ui/widgets/code_page.h"

#include <QList>

#include "settings/windows_1252.h"

namespace qm::ui {

namespace {

// The table is searched first, its index giving the byte: "€" at index 0 becomes 0x80.
std::optional<char> ByteOf(char32_t c) {
    for (std::size_t i = 0; i < kWindows1252High.size(); ++i)
        if (kWindows1252High[i] == c) return static_cast<char>(0x80 + i);
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    return std::nullopt;
}

}  // namespace

QString FromCodePage1252(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char b : bytes)
        text += QChar(FromWindows1252(static_cast<unsigned char>(b)));
    return text;
}

std::optional<QByteArray> ToCodePage1252(const QString& text, QString* unheld) {
    QByteArray bytes;
    bytes.reserve(text.size());
    // UCS-4 joins surrogate pairs, so an emoji is refused and reported as one whole character.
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
