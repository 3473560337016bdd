#pragma once

#include <QDialog>
#include <array>

#include "calc/pipeline.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace qm::ui {

class HoverColours;
class RaiseTarget;
class Session;

// The local tax and raise dialog: a small top-most tool window with a local tax page (percent
// and wage base) and a raise page (percentage or new hourly wage). It is not modal; its OK
// buttons (and Escape) hide it. The local tax entries it shows are the session's: every change
// of its boxes is one of the session's entries, which Calculate reads.
class LocalTaxRaiseDialog : public QDialog {
    Q_OBJECT
  public:
    explicit LocalTaxRaiseDialog(Session& session);

    void showLocalTaxPage();
    // Shows the raise page with the present hourly wage of the worksheet's income and hours.
    void showRaisePage();

  private:
    void buildLocalTaxPage(QWidget* page);
    void buildRaisePage(QWidget* page);
    void coupleBoxes(int index, bool ticked);
    void showAppliedPercent();
    void acceptLocalTax();
    void acceptRaise();
    void findGrossForCheck();
    // The worksheet the raise changes, as the session knows it now (nothing when none).
    RaiseTarget* raiseTarget() const;

    Session& session_;
    QObject* selectAll_ = nullptr;
    HoverColours* hover_ = nullptr;
    QWidget* pnlLocal_ = nullptr;
    QWidget* pnlRaise_ = nullptr;
    QLineEdit* txtTaxPerCnt_ = nullptr;
    QLabel* lblPercentApplied_ = nullptr;
    std::array<QCheckBox*, 4> chkAddGross_{};
    std::array<QLineEdit*, 2> txtRaise_{};
    QLineEdit* lblOldShow_ = nullptr;
    QLineEdit* txtWantedCheck_ = nullptr;
};

}  // namespace qm::ui
