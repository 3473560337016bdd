#pragma once

#include <QWidget>

class QCalendarWidget;

namespace qm::ui {

// A month calendar for counting the paydays left in the year; it changes no data.
class CalendarPopup : public QWidget {
    Q_OBJECT
  public:
    explicit CalendarPopup(QWidget* parent = nullptr);
    // Shows the calendar at the current month, centred; while it is open, the same window is
    // brought forward rather than a second one opened.
    static CalendarPopup* open(QWidget* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QCalendarWidget* calendar_ = nullptr;
};

}  // namespace qm::ui
