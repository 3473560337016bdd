#pragma once

#include <QPointer>
#include <QWidget>

#include "ui/screens/w4/w4_table_window.h"
#include "ui/widgets/screen_builder.h"

class QStackedWidget;

namespace qm::ui {

class Session;

// The Two-Earner/Two-Job Worksheet of Form W-4, lines 1 to 9, on two pages, with Tables 1 and 2
// in a window of their own. Its results go to the certificate: line 3 as the allowances, line 9
// as the additional amount per payday.
class TwoEarnerSheet : public QWidget {
    Q_OBJECT
  public:
    explicit TwoEarnerSheet(Session& session, QWidget* parent = nullptr);

    // The table window while it is open.
    W4TableWindow* tableWindow() const { return tableWindow_; }

  private:
    void openTable(int table);
    void tablePicked(int row);
    void fillBlankLines4And5();
    void nextPage();
    void previousPage();
    void fillBlankLines6And7();
    void calculate();
    void formW4();

    Session& session_;
    ScreenControls c_;
    QStackedWidget* pages_ = nullptr;
    QPointer<W4TableWindow> tableWindow_;
    // Only a Table 1 pick of this visit makes line 3 the allowances a Table 2 pick hands on.
    bool tableOnePicked_ = false;
};

}  // namespace qm::ui
