#pragma once

#include <QListWidget>

namespace qm::ui {

// A list whose rows are picked, not merely selected: a click on a row, Enter on the current row
// or an assistive tool's press action on a row's accessible item picks it. Moving through the
// rows with the arrow keys, or selecting one through the accessibility interface, only selects.
class PickList : public QListWidget {
    Q_OBJECT
  public:
    explicit PickList(QWidget* parent = nullptr);

    // Picks the row as a click on it does; a row out of range is ignored.
    void pickRow(int row);

  signals:
    // The row picked, counting from 0.
    void picked(int row);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace qm::ui
