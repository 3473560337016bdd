#pragma once

#include <QFont>
#include <QString>
#include <QTextDocument>
#include <QTextOption>
#include <memory>

namespace qm::ui {

// The text as the display sets it: its font and its tab stops. A stub's amounts stand one or two
// tabs after their captions, so with the default tab stops a larger font moves some of them into
// another column. The distance is the display's own; the text layout scales it to the printer's
// resolution as it scales the font, so the column on paper is the column on screen.
inline std::unique_ptr<QTextDocument> TextForPrinting(const QString& text, const QFont& font,
                                                      qreal tabStopDistance) {
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(font);
    QTextOption option = document->defaultTextOption();
    option.setTabStopDistance(tabStopDistance);
    document->setDefaultTextOption(option);
    document->setPlainText(text);
    return document;
}

}  // namespace qm::ui
