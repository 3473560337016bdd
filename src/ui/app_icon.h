#pragma once

#include <QIcon>
#include <QString>

namespace qm::ui {

// The program's icon from its image file, read only when a size of it is first drawn (the
// first frame does not need it) and kept scaled to each size it is drawn at. A null icon when the
// file does not exist.
QIcon AppIcon(const QString& file);

}  // namespace qm::ui
