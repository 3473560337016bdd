#pragma once

#include <QByteArray>
#include <QWidget>
#include <array>
#include <optional>

#include "calc/pipeline.h"
#include "core/currency.h"
#include "core/pay_raise.h"

class QAction;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace qm::ui {

class EntryBox;
class Session;

// The worksheet's commands, each one QAction made once with its shortcut. The toolbar buttons
// show them (cmdToolBar_0 .. _5 and cmdToolBarExit); other screens trigger them. Disabling an
// action disables every button that shows it.
struct WorksheetCommands {
    QAction* calculate = nullptr;      // F9
    QAction* open = nullptr;           // Ctrl+O
    QAction* save = nullptr;           // Ctrl+S
    QAction* saveEncrypted = nullptr;  // Ctrl+Shift+S; also on the Save button's context menu
    QAction* cipher = nullptr;         // Ctrl+E: shows or hides the key box and cipher buttons
    QAction* print = nullptr;          // Ctrl+P
    QAction* clear = nullptr;
    QAction* exit = nullptr;  // closes the worksheet
};

// The main worksheet: the pay period's entries, the toolbar and the pay stub display.
class MainWorksheet : public QWidget {
    Q_OBJECT
  public:
    explicit MainWorksheet(Session& session, QWidget* parent = nullptr);

    // The income and hours boxes as typed.
    QString incomeEntry() const;
    QString hoursEntry() const;

    // Another screen hands over an income (plain number text): it goes into the income box and
    // the frequency option of that code is chosen as a click would choose it.
    void takeIncome(const QString& amount, int frequency);

    // A raise accepted on the raise page: the gross pay it gives with this worksheet's hours
    // and last gross pay is calculated and shown; the income box keeps what it shows.
    void takeRaise(RaiseEntries raise);

    // "Gross for a check of...": the smallest gross pay, to the cent, whose check is at least
    // `wanted` with the other entries as they are now goes into the income box and is
    // calculated, as a press of Calculate; when there is none, the user is told and nothing
    // changes.
    void takeGrossForCheck(Currency wanted);

    // The navigation bar's "New": the five entry boxes and the display become empty.
    void emptyBoxes();
    // The worksheet's commands, shown by its toolbar and triggered by the navigation items.
    const WorksheetCommands& commands() const { return commands_; }

    // The state list's choice; selecting one from here opens nothing.
    int stateCode() const;
    void selectState(int stateCode);
    // What the window's status line says about the worksheet (empty: nothing to say).
    QString status() const { return status_; }

  signals:
    // The Exit button: whoever shows the worksheet closes it.
    void exitRequested();
    // The user picked a state whose withholding takes options.
    void stateOptionsRequested(int stateCode);
    // The buttons beside the boxes: the local tax page, or the raise page with the present
    // hourly wage of the income and hours boxes (nothing when there is none).
    void localTaxPageRequested();
    void raisePageRequested(std::optional<qm::Currency> presentWage);
    void statusChanged(const QString& status);

  private:
    void buildControls();
    void createCommands();
    void load();
    void chooseFrequency(int index);
    WorksheetInputs inputs() const;
    void showStub();
    void showText(const QString& text);
    void fitDisplay();
    void setDisplayFont(const QFont& font);
    void showOpenedStub(bool opened);
    std::optional<QByteArray> stubBytes(const QString& text, const QString& title);

    void calculate();
    void openStub();
    void saveStub();
    void saveSealed();
    void toggleCipher();
    void runCipher(bool encipher);
    void fitDisplayToStub();
    void print();
    void clear();
    void exit();

    // The two buttons beside the boxes, each asking for the local tax and raise dialog at its
    // page.
    enum AdditionalButton : std::size_t {
        kLocalTaxButton = 0,
        kRaiseButton = 1,
        kAdditionalButtons
    };
    // The toolbar's picture buttons, left to right; Exit has a member of its own.
    enum ToolBarButton : std::size_t {
        kCalculateButton = 0,
        kOpenButton,
        kSaveButton,
        kCipherButton,
        kPrintButton,
        kClearButton,
        kToolBarButtons
    };
    static constexpr std::size_t kStatusOptions = 3;     // married, single, married claiming single
    static constexpr std::size_t kFrequencyOptions = 5;  // the four regular frequencies and bonus

    Session& session_;
    WorksheetWork work_;
    WorksheetCommands commands_;
    QString status_;

    EntryBox* txtIncome_ = nullptr;
    EntryBox* txtHours_ = nullptr;
    EntryBox* txt401k_ = nullptr;
    EntryBox* txtPreTax_ = nullptr;
    EntryBox* txtPreFICA_ = nullptr;
    QComboBox* cboExemptions_ = nullptr;
    QComboBox* cboState_ = nullptr;
    std::array<QPushButton*, kAdditionalButtons> cmdAdditional_{};
    std::array<QRadioButton*, kStatusOptions> optStatus_{};
    std::array<QRadioButton*, kFrequencyOptions> optFrequency_{};
    std::array<QToolButton*, kToolBarButtons> cmdToolBar_{};
    QToolButton* cmdToolBarExit_ = nullptr;
    QLineEdit* txtFontSize_ = nullptr;
    QPlainTextEdit* rtfDisplay_ = nullptr;
    QLineEdit* txtKeyInput_ = nullptr;
    std::array<QToolButton*, 2> cmdEncrypt_{};  // encipher, decipher
    bool cipherShown_ = false;                  // the key box and cipher buttons are showing
    int displayTall_ = 0;   // pixels: the display's height with the cipher controls hidden
    int displayShort_ = 0;  // and with them shown in the strip below it
};

}  // namespace qm::ui
