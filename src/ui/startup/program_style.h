#pragma once

#include "ui/startup/lazy_icon_style.h"

namespace qm::ui {

// The program's style: the lazy-icon style with a focus ring that shows on any of the screens'
// backgrounds. The styles' own focus marks are drawn in the highlight colour, or half transparent,
// and all but vanish on the mid and dark greys the screens are painted in. The ring is solid, two
// pixels wide, black or white, whichever stands out more from the colour it is drawn on: against
// any background at least 4.5 to 1, where 3 to 1 is what a focus mark needs to be seen.
class ProgramStyle : public LazyIconStyle {
    Q_OBJECT
  public:
    explicit ProgramStyle(const QString& baseStyleName);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};

// The ring's colour on that background: black or white, whichever contrasts more.
QColor FocusRingColour(const QColor& background);

}  // namespace qm::ui
