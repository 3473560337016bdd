#pragma once

#include <QIcon>
#include <QString>

namespace qm::ui {

// The program's icon from its image file, read only when a size of it is first drawn, from the
// smallest of the scaled copies beside the file ("quillmark-16.png" for "quillmark.png") that is
// large enough, and kept at each size it is drawn at. A null icon when the file does not exist.
QIcon AppIcon(const QString& file);

}  // namespace qm::ui
