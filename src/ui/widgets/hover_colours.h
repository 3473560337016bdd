#pragma once

#include <QColor>
#include <QObject>

class QAbstractButton;

namespace qm::ui {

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
