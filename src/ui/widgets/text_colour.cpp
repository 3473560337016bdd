/*
 * Writes one colour into three palette roles, so labels, buttons and text widgets can share one
 * call.
 */
#include "ui/widgets/text_colour.h"

#include <QPalette>
#include <QWidget>

namespace qm::ui {

void SetTextColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    p.setColor(QPalette::Text, colour);
    w->setPalette(p);
}

}  // namespace qm::ui
