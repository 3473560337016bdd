#pragma once

#include <QWidget>

#include "core/currency.h"
#include "ui/widgets/screen_builder.h"

class QStackedWidget;

namespace qm::ui {

class Session;

// The Deductions and Adjustments Worksheet of Form W-4, lines 1 to 10, on two pages. Calculate
// stores line 10 as the allowances the Two-Earner/Two-Job Worksheet and the certificate take.
class DeductionsSheet : public QWidget {
    Q_OBJECT
  public:
    explicit DeductionsSheet(Session& session, QWidget* parent = nullptr);

  private:
    void nextPage();
    void previousPage();
    void workOutLine3();
    void calculate();

    Session& session_;
    ScreenControls c_;
    QStackedWidget* pages_ = nullptr;
    Currency line3_;
    // Line 9 takes the allowances once, the first time page 2 comes into view: afterwards they
    // hold this worksheet's own line 10, which must not be counted a second time.
    bool line9Taken_ = false;
};

}  // namespace qm::ui
