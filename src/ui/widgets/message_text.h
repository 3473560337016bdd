#pragma once

#include <QString>

namespace qm::ui {

// A text for a message with its bidirectional controls (U+061C, U+200E, U+200F, U+202A to
// U+202E, U+2066 to U+2069) shown as their codes ("\u202E"): a file name holding one would
// otherwise reorder the rest of the message, so it could say something else.
QString ShownInMessage(const QString& text);

}  // namespace qm::ui
