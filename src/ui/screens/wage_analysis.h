#pragma once

#include <QWidget>

namespace qm {
struct PayRecord;
}

namespace qm::ui {

// The wage analysis: ten figures of the last calculation, worked out once when the screen opens,
// and a picture of where the period's gross pay went.
class WageAnalysis : public QWidget {
    Q_OBJECT
  public:
    // `hoursText` is the text of the main worksheet's hours box.
    WageAnalysis(const PayRecord& record, const QString& hoursText, QWidget* parent = nullptr);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QWidget* chart_ = nullptr;
};

}  // namespace qm::ui
