#pragma once

#include <QRect>

namespace qm::ui {

// Screen layouts are given in twips, 1440 to an inch. They become pixels at the screen's logical
// resolution, so windows and their text grow together on a desktop scaled for a dense screen
// (at the common 96 dots an inch, 15 twips make a pixel).
constexpr int TwipsPerInch = 1440;
constexpr int TwipsAt(int twips, double dotsPerInch) {
    const double pixels = twips * dotsPerInch / TwipsPerInch;
    return static_cast<int>(pixels >= 0 ? pixels + 0.5 : pixels - 0.5);
}
// The logical dots an inch of the primary screen (96 when there is none).
double LogicalDpi();
inline int Twips(int twips) {
    return TwipsAt(twips, LogicalDpi());
}
inline QRect TwipsRect(int left, int top, int width, int height) {
    return {Twips(left), Twips(top), Twips(width), Twips(height)};
}

}  // namespace qm::ui
