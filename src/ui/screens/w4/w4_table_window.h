#pragma once

#include <QWidget>
#include <array>

class QLabel;
class QRadioButton;

namespace qm::ui {

class PickList;

// Tables 1 and 2 of the Two-Earner/Two-Job Worksheet in a small window that stays on top. A
// row is picked by a click, Enter or an assistive tool's press; the worksheet that opened the
// window takes the pick.
class W4TableWindow : public QWidget {
    Q_OBJECT
  public:
    // table: 1 or 2.
    W4TableWindow(int table, QWidget* owner);

    int table() const { return table_; }
    // Shows `table` (1 or 2) in the column chosen now.
    void showTable(int table);

  signals:
    // The row picked, counting from 0 in the shown column.
    void picked(int row);

  private:
    void fillList();
    void pick(int row);

    int table_ = 1;
    bool pickMade_ = false;
    QLabel* lblCboTable_ = nullptr;
    QLabel* lblTable_ = nullptr;
    PickList* lstTableOne_ = nullptr;
    std::array<QRadioButton*, 2> optTableOne_{};
};

}  // namespace qm::ui
