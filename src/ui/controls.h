#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>

class QWidget;
class QAbstractButton;

namespace qm::ui {

// Screen layouts are given in twips; 15 twips make a pixel.
constexpr int Twips(int twips) {
    return (twips + 7) / 15;
}
inline QRect TwipsRect(int left, int top, int width, int height) {
    return {Twips(left), Twips(top), Twips(width), Twips(height)};
}

// The screens' font: Tahoma, or the closest narrow sans-serif face the system has.
QFont ScreenFont(double points);

// Names a control for code, tests and assistive technology: the object name, the hint shown as
// tooltip, and the accessible name (its caption, or else its hint).
void Describe(QWidget* w, const QString& objectName, const QString& caption,
              const QString& hint = {});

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
