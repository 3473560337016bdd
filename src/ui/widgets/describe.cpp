/*
 * Fills in a control's names from its caption without "&" marks, so "&Save" is announced as
 * "Save", and falls back to the hint.
 */
#include "ui/widgets/describe.h"

#include <QWidget>

namespace qm::ui {

void Describe(QWidget* w, const QString& objectName, const QString& caption, const QString& hint) {
    w->setObjectName(objectName);
    if (!hint.isEmpty()) {
        w->setToolTip(hint);
        w->setAccessibleDescription(hint);
    }
    QString name = caption.trimmed();
    name.remove('&');
    w->setAccessibleName(name.isEmpty() ? hint : name);
}

}  // namespace qm::ui
