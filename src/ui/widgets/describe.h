#pragma once

#include <QString>

class QWidget;

namespace qm::ui {

// Names a control for code, tests and assistive technology: the object name, the hint shown as
// tooltip, and the accessible name (its caption, or else its hint).
void Describe(QWidget* w, const QString& objectName, const QString& caption,
              const QString& hint = {});

}  // namespace qm::ui
