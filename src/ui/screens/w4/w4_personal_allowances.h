#pragma once

#include <QWidget>

#include "ui/widgets/screen_builder.h"

class QStackedWidget;

namespace qm::ui {

class Session;

// The Personal Allowances Worksheet of Form W-4, lines A to H, on two pages. Calculate stores
// line H as the allowances the other W-4 screens start from.
class PersonalAllowancesSheet : public QWidget {
    Q_OBJECT
  public:
    explicit PersonalAllowancesSheet(Session& session, QWidget* parent = nullptr);

  private:
    void showPage(int index);
    void calculate();
    void setHoverColours();

    Session& session_;
    ScreenControls c_;
    QStackedWidget* pages_ = nullptr;
};

}  // namespace qm::ui
