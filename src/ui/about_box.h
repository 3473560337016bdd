#pragma once

#include <QWidget>

namespace qm::ui {

// A small floating window about the program.
class AboutBox : public QWidget {
    Q_OBJECT
  public:
    explicit AboutBox(QWidget* parent = nullptr);
    // Shows the about box, centred; a second call brings the open one forward.
    static AboutBox* open(QWidget* parent);
};

}  // namespace qm::ui
