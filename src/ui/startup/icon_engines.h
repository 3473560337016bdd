#pragma once

// The program's icon engines, one home for the three: each makes its pictures when they are first
// drawn and only at the size drawn, so nothing is decoded or drawn at start that is not shown.

#include <QIcon>
#include <QString>
#include <QStyle>
#include <functional>

class QImageReader;
class QPainter;
class QWidget;

namespace qm::ui {

// An icon of an image file, read only when a size of it is first drawn, from the smallest of the
// scaled copies beside the file ("name-16.png" for "name.png") that is large enough, and kept at
// each size it is drawn at.
QIcon FileIcon(const QString& file);

// One standard picture of a style, read on first use: at 16 pixels in its normal state just the
// picture of that size (for Qt's common styles, straight from the style's file); at any other size
// or state the style's whole icon, asked for once.
QIcon StyleIcon(const QStyle* style, QStyle::StandardPixmap picture, const QWidget* widget);

// A 16 x 16 picture drawn by `paint`, antialiased, at 1x and 2x for ordinary and dense screens,
// each when first shown.
QIcon DrawnIcon(std::function<void(QPainter&)> paint);

// Tells a reader of one of the program's pictures that it is PNG, and not to guess: asking every
// image format plug-in whether it reads PNG too would load every plug-in installed.
void ReadPngOnly(QImageReader& reader);

}  // namespace qm::ui
