#pragma once

#include <QIcon>

namespace qm::ui {

// Small pictures drawn here, for the toolbar when the icon theme has none: a padlock (shut or
// open) for enciphering, an eraser for clearing. Each is drawn when first shown.
QIcon LockIcon(bool shut);
QIcon EraserIcon();

}  // namespace qm::ui
