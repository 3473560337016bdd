#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "states/state_framework.h"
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

// How the state options screen sets itself up for one state: which of its inputs the state's
// withholding uses, and what the second list offers. States without a row get the cleared screen
// (dependents only).
struct StateSetup {
    StateProcedure state = nullptr;  // the state, found in the state list by its procedure
    bool dependents = true;          // the dependents list is enabled
    std::uint16_t statuses = 0;      // status options enabled: bit i for option i
    // The second list: its caption (empty: it stays disabled with "0", "1", "2"), its entries
    // separated by spaces, and the entry preselected (empty: the first entry).
    std::string_view listCaption = {};
    std::string_view listEntries = {};
    std::string_view listText = {};
    std::uint8_t rates = 0;                   // rate options enabled: bit i for "Rate A" + i
    std::string_view statusNineCaption = {};  // empty: "Head of Family (Household)"
    bool listIsSpecialValue = false;   // the list sets the value in use at once (county rate...)
    bool statusSetsExemption = false;  // a status puts its personal exemption into the amount box
    bool explainsRates = false;        // pointing at a rate option explains it
};

// Bit mask of option indexes, for the table.
constexpr std::uint16_t Options(std::initializer_list<int> indexes) {
    std::uint16_t mask = 0;
    for (int i : indexes)
        mask = static_cast<std::uint16_t>(mask | (1U << i));
    return mask;
}

// Every row of the set-up table, and the row of a state code (null when it has none).
std::span<const StateSetup> StateSetups();
const StateSetup* SetupOf(int stateCode);
int StateCodeFor(StateProcedure procedure);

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
    const StateSetup* setup() const;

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
    static constexpr int kRateSchedules = 5;  // Rate A .. Rate E
    std::array<QRadioButton*, kRateSchedules> optRateSelect_{};
    QButtonGroup* rateGroup_ = nullptr;
    QLabel* lblExplain_ = nullptr;
    QToolButton* cmdAccept_ = nullptr;
};

}  // namespace qm::ui
