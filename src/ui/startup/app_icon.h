#pragma once

#include <QIcon>
#include <QImageReader>
#include <QString>

namespace qm::ui {

// The program's icon from its image file, read only when a size of it is first drawn, from the
// smallest of the scaled copies beside the file ("quillmark-16.png" for "quillmark.png") that is
// large enough, and kept at each size it is drawn at. A null icon when the file does not exist.
QIcon AppIcon(const QString& file);

// Tells a reader of one of the program's pictures that it is PNG, and not to guess: asking every
// image format plug-in whether it reads PNG too would load every plug-in installed.
void ReadPngOnly(QImageReader& reader);

}  // namespace qm::ui
