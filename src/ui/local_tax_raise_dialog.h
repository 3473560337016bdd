#pragma once

#include <QWidget>
#include <array>

#include "core/pipeline.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace qm::ui {

class HoverColours;
class MainWorksheet;
class Session;

// The local tax and raise dialog: a small top-most tool window with a local tax page (percent
// and wage base) and a raise page (percentage or new hourly wage). It is not modal; its OK
// buttons hide it, so its entries stay for the rest of the run.
class LocalTaxRaiseDialog : public QWidget {
    Q_OBJECT
  public:
    // `creator`: the worksheet whose income and hours give the present hourly wage.
    LocalTaxRaiseDialog(Session& session, const MainWorksheet* creator);

    void showLocalTaxPage();
    void showRaisePage();

    // The local tax page as the Calculate button reads it.
    LocalTaxEntries entries() const;
    QString percentText() const;
    void setPercentText(const QString& text);

  private:
    void buildLocalTaxPage(QWidget* page);
    void buildRaisePage(QWidget* page);
    void coupleBoxes(int index, bool ticked);
    void acceptLocalTax();
    void acceptRaise();

    Session& session_;
    QObject* selectAll_ = nullptr;
    HoverColours* hover_ = nullptr;
    QWidget* pnlLocal_ = nullptr;
    QWidget* pnlRaise_ = nullptr;
    QLineEdit* txtTaxPerCnt_ = nullptr;
    std::array<QCheckBox*, 4> chkAddGross_{};
    std::array<QLineEdit*, 2> txtRaise_{};
    QLabel* lblOldShow_ = nullptr;
};

}  // namespace qm::ui
