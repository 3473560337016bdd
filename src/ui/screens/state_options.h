#pragma once

#include <QWidget>
#include <array>

#include "states/state_options.h"
#include "states/state_status.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QToolButton;

namespace qm {
struct PayRecord;
class SettingsStore;
}  // namespace qm

namespace qm::ui {

class EntryBox;
class Session;

// At program start the stored state options go into the record as Accept put them there, so the
// first calculation after a restart withholds as the last one before it.
void RestoreStateOptions(PayRecord& rec, const SettingsStore& store);

// The state options screen: the inputs of the chosen state's withholding, applied by Accept.
class StateOptions : public QWidget {
    Q_OBJECT
  public:
    // Opens on `stateCode`, the state the main worksheet shows.
    StateOptions(Session& session, int stateCode, QWidget* parent = nullptr);

  signals:
    // Accept applied and stored the options: the worksheet shows `stateCode` and takes this
    // screen's place.
    void accepted(int stateCode);

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void load(int stateCode);
    void clear();
    void setUpState(int stateCode);
    void chooseStatus(int index);
    void chooseRate(int index);
    void pickListEntry(int index);
    void explainRate(int index, bool pointing);
    void markStatus(int index);
    void markRate(int index);
    void setListText(const QString& text);
    void setAmountCaption(const QString& caption);
    void accept();
    // What the state chosen asks for; null: its dependents only.
    const StateOptionRules* rules() const;

    Session& session_;
    int rate_ = 0;  // the rate schedule chosen, 0-4
    bool loading_ = false;
    bool closed_ = false;

    QComboBox* cboState_ = nullptr;
    QComboBox* cboDeps_ = nullptr;
    QComboBox* cboSpecialDeps_ = nullptr;
    QLabel* lblSpecialDeps_ = nullptr;
    EntryBox* mskAdditional_ = nullptr;
    std::array<QLabel*, 3> lblStateVariables_{};
    std::array<QCheckBox*, 2> chkExemp_{};
    std::array<QRadioButton*, kStateStatusCount> op3Marital_{};
    QButtonGroup* statusGroup_ = nullptr;
    std::array<QRadioButton*, kRateScheduleCount> optRateSelect_{};
    QButtonGroup* rateGroup_ = nullptr;
    QLabel* lblExplain_ = nullptr;
    QToolButton* cmdAccept_ = nullptr;
};

}  // namespace qm::ui
