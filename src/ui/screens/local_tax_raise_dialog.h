#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "calc/local_tax.h"
#include "calc/pipeline.h"
#include "core/currency.h"
#include "core/pay_raise.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace qm::ui {

class HoverColours;
class Session;

// The local tax and raise dialog: a small top-most tool window with a local tax page (percent
// and wage base) and a raise page (percentage or new hourly wage). It is not modal; its OK
// buttons (and Escape) hide it. The local tax entries it shows are the session's: every change
// of its boxes is one of the session's entries, which Calculate reads.
//
// It knows no worksheet. What it shows of one is handed to it when a page is shown, and what it
// asks of one is a signal: whoever opens it connects them to the worksheet open at the time, as
// for every tool window that changes the worksheet. It outlives the worksheets.
class LocalTaxRaiseDialog : public QDialog {
    Q_OBJECT
  public:
    explicit LocalTaxRaiseDialog(Session& session);

    void showLocalTaxPage();
    // Shows the raise page with the present hourly wage ("Old"; nothing when there is none).
    void showRaisePage(std::optional<qm::Currency> presentWage);

  signals:
    // The raise page's OK: the raise as typed, with the present wage it showed. The hours and
    // the gross pay it raises are the worksheet's, which recalculates with the raised pay.
    void raiseAccepted(const qm::RaiseEntries& raise);
    // "Gross for a check of..." Find with a readable amount: the check amount wanted.
    void grossForCheckWanted(qm::Currency wanted);

  private:
    void buildLocalTaxPage(QWidget* page);
    void buildRaisePage(QWidget* page);
    void coupleBoxes(LocalTaxBox box, bool ticked);
    void showAppliedPercent();
    void acceptLocalTax();
    void acceptRaise();
    void findGrossForCheck();

    Session& session_;
    QObject* selectAll_ = nullptr;
    HoverColours* hover_ = nullptr;
    QWidget* pnlLocal_ = nullptr;
    QWidget* pnlRaise_ = nullptr;
    QLineEdit* txtTaxPerCnt_ = nullptr;
    QLabel* lblPercentApplied_ = nullptr;
    std::array<QCheckBox*, kLocalTaxBoxCount> chkAddGross_{};  // by LocalTaxBox
    // The raise page's two boxes: the raise as a percentage, or the new hourly wage.
    enum RaiseBox : std::size_t { kRaisePercentBox = 0, kNewWageBox = 1, kRaiseBoxes };
    std::array<QLineEdit*, kRaiseBoxes> txtRaise_{};
    QLineEdit* lblOldShow_ = nullptr;
    QLineEdit* txtWantedCheck_ = nullptr;
};

}  // namespace qm::ui
