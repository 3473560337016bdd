#include "ui/startup/lazy_icon_style.h"

#include <QStyleFactory>

#include "ui/startup/icon_engines.h"

namespace qm::ui {

LazyIconStyle::LazyIconStyle(const QString& baseStyleName)
    : QProxyStyle(QStyleFactory::create(baseStyleName)) {}

QIcon LazyIconStyle::standardIcon(StandardPixmap picture, const QStyleOption* option,
                                  const QWidget* widget) const {
    // An option describes one particular drawing: leave that to the style.
    if (option != nullptr) return QProxyStyle::standardIcon(picture, option, widget);
    return StyleIcon(baseStyle(), picture, widget);
}

}  // namespace qm::ui
