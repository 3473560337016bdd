#pragma once

#include <QRect>
#include <QSize>

class QFont;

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

// The screens' grid. Their twips were drawn for an 8-point UI face whose letters average 6 pixels
// wide and whose lines are 13 pixels apart at 96 dots an inch (the base of dialog units). In
// another face a caption is wider or taller by as much as its letters are, so the grid spreads by
// the ratio of the font's letter width and line spacing to those: horizontal twips by one,
// vertical twips by the other. A narrower or shorter face keeps the grid as drawn, never shrinks
// it, so a screen is never smaller than its design.
class TwipsGrid {
  public:
    TwipsGrid() = default;
    TwipsGrid(double xScale, double yScale) : xScale_(xScale), yScale_(yScale) {}
    // The grid for screens shown in `font`.
    static TwipsGrid For(const QFont& font);

    int x(int twips) const { return TwipsAt(twips, LogicalDpi() * xScale_); }
    int y(int twips) const { return TwipsAt(twips, LogicalDpi() * yScale_); }
    // Edges are placed on the grid, so controls that meet in the design meet on the screen.
    QRect rect(int left, int top, int width, int height) const {
        return {x(left), y(top), x(left + width) - x(left), y(top + height) - y(top)};
    }
    QSize size(int width, int height) const { return {x(width), y(height)}; }
    double xScale() const { return xScale_; }
    double yScale() const { return yScale_; }

  private:
    double xScale_ = 1.0;
    double yScale_ = 1.0;
};

}  // namespace qm::ui
