#pragma once

#include <QProxyStyle>

namespace qm::ui {

// The application's style with its standard pictures read when they are first drawn, and only at
// the size they are drawn at. The style's own icons decode every size they have (up to 128 pixels
// square) as soon as they are made, which the navigation bar, the toolbar and each screen's frame
// would otherwise pay for at start, shown or not. Everything else is the style it wraps.
class LazyIconStyle : public QProxyStyle {
    Q_OBJECT
  public:
    // Wraps the style of that name (the one the application would use).
    explicit LazyIconStyle(const QString& baseStyleName);

    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace qm::ui
