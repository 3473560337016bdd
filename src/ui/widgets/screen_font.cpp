/*
 * Builds the font from an ordered family list; Qt takes the first one installed, so the order is
 * the preference.
 */
#include "ui/widgets/screen_font.h"

#include <QStringList>

namespace qm::ui {

QFont ScreenFont(double points) {
    QFont f;
    f.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"),
                   QStringLiteral("DejaVu Sans Condensed")});
    f.setPointSizeF(points);
    return f;
}

}  // namespace qm::ui
