/*
 * Gives the screens a common font, control names and text colours. HoverColours is an event filter
 * that recolours a watched button through SetTextColour as the pointer enters and leaves it.
 */
#include "ui/controls.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPalette>
#include <QWidget>

namespace qm::ui {

QFont ScreenFont(double points) {
    QFont f;
    f.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"),
                   QStringLiteral("DejaVu Sans Condensed")});
    f.setPointSizeF(points);
    return f;
}

void Describe(QWidget* w, const QString& objectName, const QString& caption, const QString& hint) {
    w->setObjectName(objectName);
    if (!hint.isEmpty()) {
        w->setToolTip(hint);
        w->setAccessibleDescription(hint);
    }
    QString name = caption.trimmed();
    // The mnemonic mark is dropped from the spoken name: "&Save" becomes "Save".
    name.remove('&');
    w->setAccessibleName(name.isEmpty() ? hint : name);
}

void SetTextColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    // Different kinds of widget draw their text with different palette roles, so one colour goes
    // into these three and the rest of the palette stays.
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    p.setColor(QPalette::Text, colour);
    w->setPalette(p);
}

HoverColours::HoverColours(QColor over, QColor normal, bool keepWhileChosen, QObject* parent)
    : QObject(parent), over_(over), normal_(normal), keepWhileChosen_(keepWhileChosen) {}

void HoverColours::watch(QAbstractButton* button) {
    button->installEventFilter(this);
    // The filter acts only on Enter and Leave, so the starting colour has to be set here.
    SetTextColour(button, normal_);
}

bool HoverColours::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button != nullptr) {
        if (event->type() == QEvent::Enter) {
            SetTextColour(button, over_);
        } else if (event->type() == QEvent::Leave) {
            const bool chosen = button->isChecked() || button->isDown();
            // This reads as (keepWhileChosen_ && chosen) ? over_ : normal_, so an unchosen button
            // goes back to normal whatever the flag says.
            SetTextColour(button, keepWhileChosen_ && chosen ? over_ : normal_);
        }
    }
    // The event is passed on, so the button still does its own hover handling.
    return QObject::eventFilter(watched, event);
}

}  // namespace qm::ui
