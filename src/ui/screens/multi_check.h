#pragma once

#include <QWidget>
#include <array>

#include "worksheets/multi_check.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace qm::ui {

class EntryBox;
class Session;

// The multiple check worksheet: up to four checks of different frequencies become one monthly
// income, which the main worksheet can take over.
class MultiCheckWorksheet : public QWidget {
    Q_OBJECT
  public:
    explicit MultiCheckWorksheet(Session& session, QWidget* parent = nullptr);

  signals:
    // "Go To Main Worksheet": the total as plain number text ("2666.67") for the income box,
    // to be calculated monthly.
    void monthlyIncomeChosen(const QString& amount);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void calculate();
    void goToWorksheet();
    std::array<CheckEntry, kCheckCount> shownChecks() const;

    Session& session_;
    std::array<EntryBox*, kCheckCount> txtCheck_{};
    std::array<QButtonGroup*, kCheckCount> frequency_{};
    // The column headings, one per frequency.
    std::array<QLabel*, kCheckFrequencyCount> headings_{};
    QLineEdit* lblMultiTotal_ = nullptr;
};

}  // namespace qm::ui
