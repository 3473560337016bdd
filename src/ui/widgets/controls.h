#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QObject>
#include <QRect>
#include <QString>
#include <functional>

class QPainter;
class QWidget;
class QAbstractButton;
class QToolButton;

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

// Places a top-level window in the middle of the free area of its screen.
void CentreOnScreen(QWidget* window);

// Shows a window of its own and brings it in front of the others, ready for the keyboard.
void BringForward(QWidget* window);
// A window's own close button, a picture button: it shows the desktop's close picture, and a
// click on it, or Escape anywhere in the window, closes the window. The Escape action is added to
// the window's actions.
void MakeCloseButton(QToolButton* button, QWidget* window);

// The dialogs' caption colours: dark grey, blue under the pointer.
inline const QColor kDialogText(64, 64, 64);
inline const QColor kDialogHover(128, 128, 255);

// The screens' font: Tahoma, or the closest narrow sans-serif face the system has.
QFont ScreenFont(double points);

// Names a control for code, tests and assistive technology: the object name, the hint shown as
// tooltip, and the accessible name (its caption, or else its hint).
void Describe(QWidget* w, const QString& objectName, const QString& caption,
              const QString& hint = {});

// For icon engines: the device pixel ratio the painter draws at, and an icon's picture of `size`
// device pixels (as an engine gives it; the icon asking for it sets the ratio it draws at).
qreal DrawingRatio(const QPainter& painter);
QPixmap DevicePixmap(const QIcon& icon, const QSize& size, QIcon::Mode mode, QIcon::State state);

// A 16 x 16 picture drawn by `paint`, antialiased, at 1x and 2x for ordinary and dense screens,
// each when first shown.
QIcon DrawnIcon(std::function<void(QPainter&)> paint);

// Small pictures drawn here, for the toolbar when the icon theme has none: a padlock (shut or
// open) for enciphering, an eraser for clearing.
QIcon LockIcon(bool shut);
QIcon EraserIcon();

// Sets the colour of a button's or label's text.
void SetTextColour(QWidget* w, const QColor& colour);

// Hover colours of option, check and command buttons: the text takes `over` while the pointer
// is on it; on leaving it goes back to `normal`, or keeps `over` while the button is chosen
// (checked or held down) when keepWhileChosen is set.
class HoverColours : public QObject {
    Q_OBJECT
  public:
    HoverColours(QColor over, QColor normal, bool keepWhileChosen, QObject* parent);
    void watch(QAbstractButton* button);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QColor over_;
    QColor normal_;
    bool keepWhileChosen_;
};

}  // namespace qm::ui
