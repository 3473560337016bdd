#include "ui/widgets/twips.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <algorithm>

namespace qm::ui {

double LogicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
}

TwipsGrid TwipsGrid::For(const QFont& font) {
    // The average of the letters' widths, as dialog units measure a face: a font's own stated
    // average (OS/2 xAvgCharWidth) is taken over different sets of glyphs by different makers.
    // The height is the line spacing, the room one line of a wrapped caption takes: the design
    // face has no gap between lines, some faces (Nimbus Sans) add one.
    static const QString kLetters =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    constexpr double kDesignLetterWidth = 6.0;  // pixels at 96 dots an inch
    constexpr double kDesignLineHeight = 13.0;
    const QFontMetricsF metrics(font);
    const double perDesignPixel = LogicalDpi() / 96.0;
    const double width = metrics.horizontalAdvance(kLetters) / kLetters.size();
    return {std::max(1.0, width / (kDesignLetterWidth * perDesignPixel)),
            std::max(1.0, metrics.lineSpacing() / (kDesignLineHeight * perDesignPixel))};
}

}  // namespace qm::ui
