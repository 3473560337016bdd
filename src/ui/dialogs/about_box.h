#pragma once

#include <QDialog>

namespace qm::ui {

// A small floating window about the program; Escape closes it.
class AboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit AboutBox(QWidget* parent = nullptr);
    // Shows the about box, centred; a second call brings the open one forward.
    static AboutBox* open(QWidget* parent);
};

}  // namespace qm::ui
