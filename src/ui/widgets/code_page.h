#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>

namespace qm::ui {

// Pay stub files are single-byte text in the Windows-1252 code page, which holds the Latin-1
// letters plus "€", curly quotes, dashes and a few more, and is what stub files written on that
// platform hold.

// The text of a stub file's bytes.
QString FromCodePage1252(std::string_view bytes);

// The bytes of a text, or nothing when it holds a character the code page cannot hold; that
// character is then put in `unheld` (when given), so the user can be told which it is.
std::optional<QByteArray> ToCodePage1252(const QString& text, QString* unheld = nullptr);

}  // namespace qm::ui
