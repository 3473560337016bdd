#pragma once

#include <QFont>

namespace qm::ui {

// The screens' font: Tahoma, or the closest narrow sans-serif face the system has.
QFont ScreenFont(double points);

}  // namespace qm::ui
