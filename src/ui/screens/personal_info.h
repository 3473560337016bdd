#pragma once

#include <QWidget>
#include <array>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace qm::ui {

class Session;

// Personal information for the W-4 certificate, and whether this screen opens at start-up.
class PersonalInfo : public QWidget {
    Q_OBJECT
  public:
    explicit PersonalInfo(Session& session, QWidget* parent = nullptr);

  signals:
    // OK stored the entries: the main worksheet takes this screen's place.
    void accepted();

  private:
    void startUpChoice(bool ticked);
    void accept();

    Session& session_;
    QLineEdit* txtName_ = nullptr;
    QLineEdit* txtAddress_ = nullptr;
    QLineEdit* txtCity_ = nullptr;
    QLineEdit* txtSSN_ = nullptr;
    std::array<QRadioButton*, 3> optMaritalStatus_{};
    QCheckBox* chkDontShow_ = nullptr;
};

}  // namespace qm::ui
