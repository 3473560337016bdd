#include "ui/widgets/twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace qm::ui {

double LogicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
}

}  // namespace qm::ui
