#pragma once

#include <QWidget>

#include "ui/w4_sheet_parts.h"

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
    void buildPage1(QWidget* page);
    void buildPage2(QWidget* page);
    void showPage(int index);
    void calculate();
    void setHoverColours();

    Session& session_;
    QStackedWidget* pages_ = nullptr;
    sheet::Controls c_;
};

}  // namespace qm::ui
