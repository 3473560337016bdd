#include "ui/widgets/message_text.h"

namespace qm::ui {

QString ShownInMessage(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool bidi = u == 0x061C || u == 0x200E || u == 0x200F ||
                          (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
        if (bidi)
            shown +=
                QStringLiteral("\\u") + QString::number(u, 16).toUpper().rightJustified(4, '0');
        else
            shown += c;
    }
    return shown;
}

}  // namespace qm::ui
