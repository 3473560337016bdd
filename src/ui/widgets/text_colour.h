#pragma once

#include <QColor>

class QWidget;

namespace qm::ui {

// The dialogs' caption colours: dark grey, blue under the pointer.
inline const QColor kDialogText(64, 64, 64);
inline const QColor kDialogHover(128, 128, 255);

// Sets the colour of a button's or label's text.
void SetTextColour(QWidget* w, const QColor& colour);

}  // namespace qm::ui
