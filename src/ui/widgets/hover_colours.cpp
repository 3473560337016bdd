/*
 * Recolours button text from an event filter: watch() installs it and sets the starting colour,
 * then enter and leave events switch between the two colours.
 */
#include "ui/widgets/hover_colours.h"

#include <QAbstractButton>
#include <QEvent>

#include "ui/widgets/text_colour.h"

namespace qm::ui {

HoverColours::HoverColours(QColor over, QColor normal, bool keepWhileChosen, QObject* parent)
    : QObject(parent), over_(over), normal_(normal), keepWhileChosen_(keepWhileChosen) {}

void HoverColours::watch(QAbstractButton* button) {
    button->installEventFilter(this);
    SetTextColour(button, normal_);
}

bool HoverColours::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button != nullptr) {
        if (event->type() == QEvent::Enter) {
            SetTextColour(button, over_);
        } else if (event->type() == QEvent::Leave) {
            // Read at the moment of leaving; a button unchecked later keeps the hover colour until
            // the pointer next enters and leaves.
            const bool chosen = button->isChecked() || button->isDown();
            SetTextColour(button, keepWhileChosen_ && chosen ? over_ : normal_);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace qm::ui
