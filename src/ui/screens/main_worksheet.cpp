/*
 * Runs the pay worksheet: it builds the screen from a table, restores the last inputs, and turns
 * each command into a calculation or an action on the stub text. A calculation passes the boxes'
 * text and the session's record through the engine, stores the inputs and prints the record into
 * the display. Opening, saving, enciphering and printing work on the display's text alone, not on
 * the record. Controls must exist before the commands, which attach to toolbar buttons, and both
 * before the restore, which relies on the connected handlers. Requests for other windows leave as
 * signals.
 */
#include "ui/screens/main_worksheet.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QFrame>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "calc/year_of_pay.h"
#include "core/currency.h"
#include "core/frequency.h"
#include "files/cipher.h"
#include "files/saved_inputs.h"
#include "files/sealed_file.h"
#include "files/stub_file.h"
#include "settings/settings_keys.h"
#include "settings/state_conformity_setting.h"
#include "states/state_framework.h"
#include "ui/dialogs/page_output.h"
#include "ui/dialogs/sealed_stub.h"
#include "ui/shell/session.h"
#include "ui/startup/drawn_icons.h"
#include "ui/startup/lazy_services.h"
#include "ui/widgets/code_page.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/engine_text.h"
#include "ui/widgets/money_edit.h"
#include "ui/widgets/screen_builder.h"

namespace qm::ui {

namespace {

const QColor kLabelYellow(255, 255, 128);
const QColor kHoverBlue(192, 192, 255);
const QColor kBackground(0x80, 0x80, 0x80);

// The display reaches down to the foot of the screen so the 13 lines of a stub show whole at the
// default size; showing the cipher controls gives up a strip at its foot for them.
constexpr int kDisplayTall = 2730;                 // twips, cipher controls hidden
// This gives 2385 twips, so the strip starts at 2670 + 2385 = 5055. The key box sits 15 lower, at
// 5070, and the 360-high buttons reach 5415.
constexpr int kDisplayShort = kDisplayTall - 345;  // twips, cipher controls shown below

const QString kPayFilter = QStringLiteral("Pay (*.pay)");

using K = ControlKind;
constexpr const char* kStatusHint = "Select the marital status you claim.";
constexpr const char* kFrequencyHint = "Select the frequency for the Income Amount enter above.";

// The worksheet's controls in twips, in keyboard (reading) order.
constexpr ControlRow kControls[] = {
    // Top row: income, hours, raise, status.
    {.name = "lblIncome",
     .kind = K::kLabel,
     .place = {734, 930},
     .caption = "Income Amount",
     .buddy = "txtIncome"},
    {.name = "txtIncome",
     .kind = K::kMoneyBox,
     .place = {750, 1200, 1125, 285},
     .caption = "Income Amount",
     .hint = "Enter your income amount."},
    {.name = "lblHours",
     .kind = K::kLabel,
     .place = {2032, 930},
     .caption = "Hours",
     .hint = "Enter the number of hours worked.",
     .buddy = "txtHours"},
    {.name = "txtHours",
     .kind = K::kNumberBox,
     .place = {1934, 1200, 615, 285},
     .caption = "Hours",
     .hint = "Enter the number of hours it took to earn the Income Amount."},
    {.name = "cmdAdditional_1",
     .kind = K::kButton,
     .place = {2655, 1200, 720, 285},
     .caption = "Raise",
     .hint = "Press to calculate a pay increase.",
     .flags = kHidden},
    {.name = "optStatus_0",
     .kind = K::kOption,
     .place = {3990, 930, 1320, 255},
     .caption = "Married",
     .hint = kStatusHint,
     .group = "status"},
    {.name = "optStatus_1",
     .kind = K::kOption,
     .place = {5505, 930, 915, 255},
     .caption = "Single",
     .hint = kStatusHint,
     .group = "status"},
    {.name = "optStatus_2",
     .kind = K::kOption,
     .place = {3990, 1335, 2670, 255},
     .caption = "Married Claiming Single",
     .hint = kStatusHint,
     .group = "status"},
    // Second row: 401(k), pre-tax, pre-FICA, exemptions.
    {.name = "lbl401k",
     .kind = K::kLabel,
     .place = {795, 1605},
     .caption = "401(k)%",
     .buddy = "txt401k"},
    {.name = "txt401k",
     .kind = K::kNumberBox,
     .place = {750, 1845, 720, 285},
     .caption = "401(k)%",
     .hint = "If you contribute to a 401k, enter the percentage here."},
    {.name = "lblPreTax",
     .kind = K::kLabel,
     .place = {1680, 1605},
     .caption = "Pre-Tax",
     .buddy = "txtPreTax"},
    {.name = "txtPreTax",
     .kind = K::kMoneyBox,
     .place = {1530, 1845, 855, 285},
     .caption = "Pre-Tax",
     .hint = "Enter an amount that is not taxed."},
    {.name = "lblPreFICA",
     .kind = K::kLabel,
     .place = {2535, 1605},
     .caption = "Pre-FICA",
     .buddy = "txtPreFICA"},
    {.name = "txtPreFICA",
     .kind = K::kMoneyBox,
     .place = {2444, 1845, 855, 285},
     .caption = "Pre-FICA",
     .hint =
         "Enter an amount for which FICA is not paid. This amount might include the Pre-Tax amount "
         "also."},
    {.name = "lblExemp",
     .kind = K::kLabel,
     .place = {3900, 1650, 2000, 420},
     .caption = "Number of Exemptions",
     .buddy = "cboExemptions",
     .flags = kWordWrap | kAlignRight},
    {.name = "cboExemptions",
     .kind = K::kEditableList,
     .place = {5970, 1695, 705, 315},
     .caption = "Number of Exemptions",
     .hint = "Select the number of exemptions or dependents you claim."},
    // Third row: state, local tax, toolbar, font size.
    {.name = "lblStateTax",
     .kind = K::kLabel,
     .place = {1260, 2235},
     .caption = "State Tax",
     .buddy = "cboState"},
    {.name = "cboState",
     .kind = K::kList,
     .place = {750, 2460, 1755, 315},
     .caption = "State Tax",
     .hint = "Select the state to which you pay income tax."},
    {.name = "cmdAdditional_0",
     .kind = K::kButton,
     .place = {2580, 2475, 795, 285},
     .caption = "Local Tax  ",
     .hint = "Press to enter any local tax you may pay."},
    {.name = "cmdToolBar_0",
     .kind = K::kToolButton,
     .place = {3870, 2295, 330, 330},
     .hint = "Calculate"},
    {.name = "cmdToolBar_1",
     .kind = K::kToolButton,
     .place = {4215, 2295, 330, 330},
     .hint = "Open"},
    {.name = "cmdToolBar_2",
     .kind = K::kToolButton,
     .place = {4560, 2295, 330, 330},
     .hint = "Save"},
    {.name = "cmdToolBar_3",
     .kind = K::kToolButton,
     .place = {4905, 2295, 330, 330},
     .hint = "Encrypt/Decrypt"},
    {.name = "cmdToolBar_4",
     .kind = K::kToolButton,
     .place = {5250, 2295, 330, 330},
     .hint = "Print"},
    {.name = "cmdToolBar_5",
     .kind = K::kToolButton,
     .place = {5595, 2295, 330, 330},
     .hint = "Clear"},
    {.name = "cmdToolBarExit",
     .kind = K::kToolButton,
     .place = {5940, 2295, 330, 330},
     .hint = "Exit"},
    {.name = "lblFontSize",
     .kind = K::kLabel,
     .place = {6330, 2085},
     .caption = "Font",
     .buddy = "txtFontSize"},
    {.name = "txtFontSize",
     .kind = K::kTextBox,
     .place = {6300, 2295, 375, 315},
     .caption = "Font",
     .hint = "Select font size fro printing.",
     .flags = kAlignCentre},
    // The pay stub display, with the cipher key box and buttons in the strip below it.
    {.name = "rtfDisplay",
     .kind = K::kDisplay,
     .place = {3855, 2670, 3450, kDisplayTall},
     .caption = "Pay stub"},
    // In the strip below the shortened display, beside the cipher buttons.
    {.name = "txtKeyInput",
     .kind = K::kTextBox,
     .place = {4035, 2670 + kDisplayShort + 15, 1710, 315},
     .caption = "Key",
     .hint = "Enter the key for Encrypt and Decrypt.",
     .flags = kPassword | kHidden},
    {.name = "cmdEncrypt_0",
     .kind = K::kToolButton,
     .place = {5790, 2670 + kDisplayShort, 360, 360},
     .hint = "Encrypt",
     .flags = kHidden},
    {.name = "cmdEncrypt_1",
     .kind = K::kToolButton,
     .place = {6150, 2670 + kDisplayShort, 360, 360},
     .hint = "Decrypt",
     .flags = kHidden},
    // Frequency panel.
    {.name = "SSPanel1",
     .kind = K::kPanel,
     .place = {735, 3165, 3015, 1395},
     .caption = "Pay frequency"},
    {.name = "optFrequency_0",
     .kind = K::kOption,
     .place = {45, 210, 1150, 255},
     .caption = "Weekly",
     .hint = kFrequencyHint,
     .parent = "SSPanel1",
     .group = "frequency"},
    {.name = "optFrequency_1",
     .kind = K::kOption,
     .place = {1215, 210, 1750, 255},
     .caption = "Twice A Month",
     .hint = kFrequencyHint,
     .parent = "SSPanel1",
     .group = "frequency"},
    {.name = "optFrequency_2",
     .kind = K::kOption,
     .place = {45, 630, 2000, 255},
     .caption = "Every Two Weeks",
     .hint = kFrequencyHint,
     .parent = "SSPanel1",
     .group = "frequency"},
    {.name = "optFrequency_3",
     .kind = K::kOption,
     .place = {45, 1050, 1150, 255},
     .caption = "Monthly",
     .hint = kFrequencyHint,
     .parent = "SSPanel1",
     .group = "frequency"},
    {.name = "optFrequency_4",
     .kind = K::kOption,
     .place = {1215, 1050, 1150, 255},
     .caption = "Bonus",
     .hint = "Select if the Income amount is a one time bonus.",
     .parent = "SSPanel1",
     .group = "frequency"},
};

// Keeps the state list's moves apart from its picks: keys that step through the closed list (the
// arrows, Page Up and Down, Home, End, a typed letter) only move its selection; Enter on it picks.
class StatePicks : public QObject {
    Q_OBJECT
  public:
    // The list owns this object, so the filter lives as long as the list it points to. As a filter
    // it sees each key before the list does.
    explicit StatePicks(QComboBox* list) : QObject(list), list_(list) {
        list->installEventFilter(this);
    }

  signals:
    // Sent for Enter on the closed list, including when the selection has not moved since the last
    // time.
    void entered();

  protected:
    // Returns true for keys dealt with here and false for those the list should still handle.
    // Letting the list handle an arrow itself would emit its activated signal, which the worksheet
    // takes for a pick.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != list_ || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Combinations with Alt or Ctrl pass through, so shortcuts and the keys that open the list
        // keep working.
        if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return false;
        const int last = list_->count() - 1;
        const int at = list_->currentIndex();
        switch (key->key()) {
            case Qt::Key_Up:
                return moveTo(at - 1);
            case Qt::Key_Down:
                return moveTo(at + 1);
            case Qt::Key_PageUp:
                // A page is ten states. Near the ends moveTo limits the result: from item 4, Page
                // Up asks for -6 and lands on 0.
                return moveTo(at - 10);
            case Qt::Key_PageDown:
                return moveTo(at + 10);
            case Qt::Key_Home:
                return moveTo(0);
            case Qt::Key_End:
                return moveTo(last);
            case Qt::Key_Return:
            case Qt::Key_Enter:
                emit entered();
                // The key is used up here, so the list does not also report it as its own pick and
                // open the options twice.
                return true;
            default:
                break;
        }
        const QString text = key->text();
        // Keys without text, such as Shift, and characters that are not letters are left to the
        // list.
        if (text.isEmpty() || !text.at(0).isLetter()) return false;
        // The next state starting with the letter typed, round from the one after the selection.
        for (int step = 1; step <= list_->count(); ++step) {
            // With five items and item 3 selected, the search tries 4, 0, 1, 2 and finally 3
            // itself, so a sole match stays selected. With nothing selected, at is -1 and the
            // search begins at item 0.
            const int i = (at + step) % list_->count();
            if (list_->itemText(i).startsWith(text, Qt::CaseInsensitive)) return moveTo(i);
        }
        // A letter that begins no state is swallowed, which leaves the selection where it was.
        return true;
    }

  private:
    // Sets the index from code, which moves the selection without emitting activated. The list
    // must hold at least one item, because clamp requires its upper bound not to lie below its
    // lower one.
    bool moveTo(int index) {
        list_->setCurrentIndex(std::clamp(index, 0, list_->count() - 1));
        return true;
    }
    QComboBox* list_;
};

}  // namespace

// The order matters: createCommands uses the toolbar buttons that buildControls finds, and load
// fills boxes whose change handlers must already be connected.
MainWorksheet::MainWorksheet(Session& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    buildControls();
    createCommands();
    load();
}

// Creates the controls from the table, keeps pointers to those used later, connects them, fills
// the lists and finally sizes the display. Names asked for here must match the names in the table.
void MainWorksheet::buildControls() {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(tr("Calculations"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackground);
    setPalette(pal);
    setFont(ScreenFont(8.25));

    auto* hover = new HoverColours(kHoverBlue, kLabelYellow, true, this);
    const ScreenControls c = BuildScreen(this, kControls, {kLabelYellow, hover});
    txtIncome_ = c.get<EntryBox>("txtIncome");
    txtHours_ = c.get<EntryBox>("txtHours");
    txt401k_ = c.get<EntryBox>("txt401k");
    txtPreTax_ = c.get<EntryBox>("txtPreTax");
    txtPreFICA_ = c.get<EntryBox>("txtPreFICA");
    cboExemptions_ = c.get<QComboBox>("cboExemptions");
    cboState_ = c.get<QComboBox>("cboState");
    cmdAdditional_ = c.array<QPushButton, kAdditionalButtons>("cmdAdditional");
    optStatus_ = c.array<QRadioButton, kStatusOptions>("optStatus");
    optFrequency_ = c.array<QRadioButton, kFrequencyOptions>("optFrequency");
    cmdToolBar_ = c.array<QToolButton, kToolBarButtons>("cmdToolBar");
    cmdToolBarExit_ = c.get<QToolButton>("cmdToolBarExit");
    txtFontSize_ = c.get<QLineEdit>("txtFontSize");
    rtfDisplay_ = c.get<QPlainTextEdit>("rtfDisplay");
    txtKeyInput_ = c.get<QLineEdit>("txtKeyInput");
    cmdEncrypt_ = c.array<QToolButton, 2>("cmdEncrypt");

    for (const AdditionalButton which : {kLocalTaxButton, kRaiseButton}) {
        QPalette face = cmdAdditional_[which]->palette();
        face.setColor(QPalette::Button, QColor(96, 96, 96));
        cmdAdditional_[which]->setPalette(face);
    }
    connect(cmdAdditional_[kLocalTaxButton], &QPushButton::clicked, this,
            &MainWorksheet::localTaxPageRequested);
    // The wage is worked out from the boxes at the moment of the click, so edits made since the
    // last calculation count. The result may be empty, and the receiver has to allow for that.
    connect(cmdAdditional_[kRaiseButton], &QPushButton::clicked, this, [this] {
        emit raisePageRequested(
            HourlyWage(incomeEntry().toStdString(), hoursEntry().toStdString()));
    });
    // Each option reports its own toggle, so the load can set one quietly.
    for (int i = 0; i < static_cast<int>(kStatusOptions); ++i)
        connect(optStatus_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // The signal also comes from the option being switched off, hence the test. Options 1
            // and 2 both store 1, so Married Claiming Single is recorded exactly as Single is.
            if (on) session_.record().FilingStatus = i == 0 ? 0 : 1;
        });
    for (int i = 0; i < static_cast<int>(kFrequencyOptions); ++i)
        connect(optFrequency_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) chooseFrequency(i);
        });

    // Typing may go beyond the list: 22 is accepted although the items stop at 15. Code that needs
    // the count therefore reads the text, not the index.
    cboExemptions_->setValidator(new QIntValidator(0, 999, cboExemptions_));
    // Each item's index equals its number, 0 to 15.
    for (int i = 0; i <= 15; ++i)
        cboExemptions_->addItem(QString::number(i));
    // Items are added in StateList order, so an item's index is the state code used to look up
    // that table and passed to the calculation. Captions are read by length, not up to a
    // terminating zero.
    for (const StateEntry& state : StateList())
        cboState_->addItem(
            QString::fromUtf8(state.caption.data(), static_cast<qsizetype>(state.caption.size())));
    // Picking a state whose withholding takes options opens them; a state set from code does not.
    // A pick is a click in the open list or Enter; an arrow key on the closed list only moves the
    // selection, so a user walking the list by keyboard is not thrown into Alabama's options.
    auto* picks = new StatePicks(cboState_);
    connect(cboState_, &QComboBox::activated, this, [this](int code) {
        // The range is tested before the table is indexed, since a list without a selection
        // reports -1.
        if (code >= 0 && code < kStateCount && StateList()[code].opensOptions)
            emit stateOptionsRequested(code);
    });
    // Enter is consumed by the filter and never reaches the list's activated signal, so the same
    // test and request are repeated for it.
    connect(picks, &StatePicks::entered, this, [this] {
        const int code = cboState_->currentIndex();
        if (code >= 0 && code < kStateCount && StateList()[code].opensOptions)
            emit stateOptionsRequested(code);
    });

    // Only text for now: the display starts in the font set below, and calculate() is what applies
    // the size typed here.
    txtFontSize_->setText(QStringLiteral("8"));
    // Each text the boxes may show, whole in the font in use: the lists' items, a five-figure
    // income, a font size of two figures. (fitDisplayToStub below makes the screen hold them.)
    WidenToShow(txtIncome_, {QStringLiteral("$99,999.99")});
    WidenToShow(cboExemptions_);
    WidenToShow(txtFontSize_, {QStringLiteral("88")});
    // The margin goes in before the fitting below, which adds it to both the height and the width
    // it works out.
    rtfDisplay_->document()->setDocumentMargin(2);
    // This must precede fitDisplayToStub, which measures this font and the tab stops derived from
    // it.
    setDisplayFont(ScreenFont(8.5));
    fitDisplayToStub();

    const QIcon cipherIcons[2] = {QIcon::fromTheme("security-high", LockIcon(true)),
                                  QIcon::fromTheme("security-low", LockIcon(false))};
    // Index 0 enciphers and index 1 deciphers, in the icons as in the handler.
    for (int i = 0; i < 2; ++i) {
        cmdEncrypt_[i]->setIcon(cipherIcons[i]);
        connect(cmdEncrypt_[i], &QToolButton::clicked, this, [this, i] { runCipher(i == 0); });
    }
    // Giving focus to the worksheet as a whole puts the cursor in the income box.
    setFocusProxy(txtIncome_);
}

// Builds the actions from one table, so that a toolbar button, a shortcut and a menu entry for the
// same command share one enabled state and one handler.
void MainWorksheet::createCommands() {
    struct Command {
        // A pointer to a member of WorksheetCommands tells the loop where to store the new action,
        // so adding a command takes one table row and no further assignment.
        QAction* WorksheetCommands::*member;
        const char* hint;
        QKeySequence shortcut;
        QIcon icon;
        void (MainWorksheet::*run)();
        // Null for a command without a toolbar button; the loop then skips the button set-up.
        QToolButton* button;
    };
    const Command table[] = {
        {&WorksheetCommands::calculate, "Calculate", QKeySequence(Qt::Key_F9),
         QIcon::fromTheme("accessories-calculator",
                          style()->standardIcon(QStyle::SP_DialogApplyButton)),
         &MainWorksheet::calculate, cmdToolBar_[kCalculateButton]},
        {&WorksheetCommands::open, "Open", QKeySequence::Open,
         QIcon::fromTheme("document-open", style()->standardIcon(QStyle::SP_DialogOpenButton)),
         &MainWorksheet::openStub, cmdToolBar_[kOpenButton]},
        {&WorksheetCommands::save, "Save", QKeySequence::Save,
         QIcon::fromTheme("document-save", style()->standardIcon(QStyle::SP_DialogSaveButton)),
         &MainWorksheet::saveStub, cmdToolBar_[kSaveButton]},
        {&WorksheetCommands::saveEncrypted, "Save Encrypted...",
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
         QIcon::fromTheme("document-save-as", LockIcon(true)), &MainWorksheet::saveSealed, nullptr},
        {&WorksheetCommands::cipher, "Encrypt/Decrypt", QKeySequence(Qt::CTRL | Qt::Key_E),
         QIcon::fromTheme("object-locked", LockIcon(true)), &MainWorksheet::toggleCipher,
         cmdToolBar_[kCipherButton]},
        {&WorksheetCommands::print, "Print", QKeySequence::Print,
         QIcon::fromTheme("document-print",
                          style()->standardIcon(QStyle::SP_FileDialogDetailedView)),
         &MainWorksheet::print, cmdToolBar_[kPrintButton]},
        {&WorksheetCommands::clear, "Clear", QKeySequence(),
         QIcon::fromTheme("draw-eraser", EraserIcon()), &MainWorksheet::clear,
         cmdToolBar_[kClearButton]},
        {&WorksheetCommands::exit, "Exit", QKeySequence(),
         QIcon::fromTheme("application-exit", style()->standardIcon(QStyle::SP_DialogCloseButton)),
         &MainWorksheet::exit, cmdToolBarExit_},
    };
    for (const Command& command : table) {
        auto* action = new QAction(command.icon, tr(command.hint), this);
        // The slash is dropped, so "Encrypt/Decrypt" gives actEncryptDecrypt. The hint of Save
        // Encrypted has a space and dots as well, and its name is replaced after the loop.
        action->setObjectName(QStringLiteral("act") +
                              QString::fromLatin1(command.hint).remove('/'));
        action->setToolTip(tr(command.hint));
        action->setShortcut(command.shortcut);
        connect(action, &QAction::triggered, this, command.run);
        commands_.*command.member = action;
        if (command.button != nullptr) {
            // The button shows the action; its name for assistive technology stays the hint.
            const QString name = command.button->accessibleName();
            // The button takes its icon, tool tip and enabled state from the action and follows
            // later changes, which is how tool tips set after this loop still reach the buttons.
            command.button->setDefaultAction(action);
            command.button->setAccessibleName(name);
            command.button->setAutoRaise(false);
        }
    }
    // Save Encrypted has no button of its own: it is on the Save button's context menu and works
    // by its shortcut anywhere in the worksheet.
    commands_.saveEncrypted->setObjectName(QStringLiteral("actSaveEncrypted"));
    // A shortcut works only when its action belongs to a widget. The other actions get one through
    // their buttons; this one has to be added to the worksheet itself.
    addAction(commands_.saveEncrypted);
    cmdToolBar_[kSaveButton]->addAction(commands_.saveEncrypted);
    cmdToolBar_[kSaveButton]->setContextMenuPolicy(Qt::ActionsContextMenu);
    commands_.save->setToolTip(tr("Save (Ctrl+Shift+S or the context menu: Save Encrypted...)"));
    // The classic cipher is a scrambling, and says so.
    commands_.cipher->setToolTip(
        tr("Encrypt/Decrypt: scrambles the pay stub to keep casual eyes off it; it is not "
           "protection. Save Encrypted... protects a stub with a passphrase."));
}

// Restores the last stored inputs into the boxes and the record. A value that was not stored
// leaves its control or field as it is. No calculation runs and no stub is shown.
void MainWorksheet::load() {
    PayRecord& rec = session_.record();
    const RestoredInputs in = RestoreInputs(session_.settings());
    txtIncome_->setEntry(Q(in.income));
    txt401k_->setEntry(Q(in.rate401k));
    txtPreTax_->setEntry(Q(in.preTax));
    txtPreFICA_->setEntry(Q(in.preFica));
    txtHours_->setEntry(Q(in.hours));
    // A stored index is used only if it still falls within the list; one outside it is ignored,
    // and the list keeps its selection.
    if (in.stateIndex && *in.stateIndex >= 0 && *in.stateIndex < cboState_->count())
        cboState_->setCurrentIndex(*in.stateIndex);
    if (in.exemptionsIndex && *in.exemptionsIndex >= 0 &&
        *in.exemptionsIndex < cboExemptions_->count())
        cboExemptions_->setCurrentIndex(*in.exemptionsIndex);
    if (in.payFrequency) rec.PayFrequency = *in.payFrequency;
    if (in.filingStatus) rec.FilingStatus = *in.filingStatus;

    if (in.localPercent) {
        // The session gets the number as text, as the user would type it, and the record gets it
        // converted by PercentEntry. Both are set so that the dialog and the calculation start
        // from the same rate.
        session_.setLocalTaxPercent(FormatNumber(*in.localPercent));
        rec.LocalTaxRate = PercentEntry(*in.localPercent);
    }
    if (in.stateSpecialValue) rec.StateSpecialValue = *in.stateSpecialValue;

    // Counted after the list has been restored and before the allowance below, which is worked out
    // from it.
    work_.ExemptionCount = ExemptionCountOf(cboExemptions_->currentText().toStdString());
    // The test also protects the indexing: a stored code that names no frequency selects no
    // option.
    if (FrequencyOfCode(rec.PayFrequency)) {
        QRadioButton* option = optFrequency_[rec.PayFrequency];
        // Once a calculation has stored its hours, the option starts out chosen so the hours
        // typed then come back; before that, choosing it fills in the frequency's usual hours.
        if (!session_.settings().read(keys::kHours, "").empty()) {
            // With its signal blocked, the option does not run chooseFrequency. If 32 hours were
            // stored, that handler would replace them with the frequency's usual hours.
            const QSignalBlocker quiet(option);
            option->setChecked(true);
        } else {
            option->setChecked(true);  // runs the frequency choice
        }
    }
    // The step function needs a log, but this one is dropped when the load ends.
    StepLog log;
    Step(log, [&] { SetAllowanceAmount(rec, work_.ExemptionCount); });
    // The record holds only 0 or 1 for these options, so someone who last chose Married Claiming
    // Single finds Single selected. Any other value selects nothing.
    if (rec.FilingStatus == 0 || rec.FilingStatus == 1) {
        const std::int16_t status = rec.FilingStatus;
        optStatus_[status]->setChecked(true);
    }
}

// Replaces whatever hours were typed with the usual ones for the frequency. An index that
// FrequencyOfCode does not recognise still goes into the record but leaves the hours alone.
void MainWorksheet::chooseFrequency(int index) {
    session_.record().PayFrequency = static_cast<std::int16_t>(index);
    if (const std::optional<PayFrequency> frequency =
            FrequencyOfCode(static_cast<std::int16_t>(index)))
        txtHours_->setEntry(Q(UsualHours(*frequency)));
}

QString MainWorksheet::incomeEntry() const {
    return txtIncome_->entry();
}

// Takes an amount from elsewhere as if it had been typed. A frequency outside the options, such as
// -1, leaves the present choice alone.
void MainWorksheet::takeIncome(const QString& amount, int frequency) {
    txtIncome_->setEntry(amount);
    update();
    // A click runs the same handler as the user's choice and so fills in the usual hours. If the
    // option is already chosen nothing toggles, and the typed hours stay.
    if (frequency >= 0 && frequency < static_cast<int>(optFrequency_.size()))
        optFrequency_[static_cast<std::size_t>(frequency)]->click();
}

QString MainWorksheet::hoursEntry() const {
    return txtHours_->entry();
}

// Copies the boxes as text at the time of the call, without parsing, so each caller works from
// what is on the screen now.
WorksheetInputs MainWorksheet::inputs() const {
    WorksheetInputs in;
    in.income = txtIncome_->entry().toStdString();
    in.rate401k = txt401k_->entry().toStdString();
    in.preTax = txtPreTax_->entry().toStdString();
    in.preFica = txtPreFICA_->entry().toStdString();
    // The text and not the index, because a number above 15 can be typed that matches no item.
    in.exemptions = cboExemptions_->currentText().toStdString();
    in.stateCode = cboState_->currentIndex();
    return in;
}

// Sets font and tab stops together. Code that changes the display's font should come through here,
// or the amounts would line up for the old font only.
void MainWorksheet::setDisplayFont(const QFont& font) {
    rtfDisplay_->setFont(font);
    // A tab reaches past the longest one-tab caption, so the amounts line up at any size.
    const QFontMetricsF metrics(font);
    // Tab stops are measured in pixels and do not follow the font by themselves. One average
    // character is added so that an amount never touches its caption.
    rtfDisplay_->setTabStopDistance(metrics.horizontalAdvance(QStringLiteral("Pre-FICA Amt: ")) +
                                    metrics.averageCharWidth());
}

// Prints the record as it stands and calculates nothing, so it has to follow the calculation whose
// result it shows.
void MainWorksheet::showStub() {
    showText(Q(PrintIt(session_.record())));
}

// Calculated, opened and enciphered texts all reach the display this way, so the scroll bar is
// decided afresh for each of them.
void MainWorksheet::showText(const QString& text) {
    rtfDisplay_->setPlainText(text);
    fitDisplay();
}

// No vertical scroll bar while every line with text fits the box: the empty line after the
// stub's last line break is not worth one.
void MainWorksheet::fitDisplay() {
    // A stub of 13 lines that ends in a line break has 14 blocks; the empty last one is taken off
    // again. A text of a single block always counts as one line, even when empty.
    int lines = rtfDisplay_->blockCount();
    if (lines > 1 && rtfDisplay_->document()->lastBlock().text().isEmpty()) --lines;
    // At a line spacing of 14 pixels and a margin of 2, 13 lines need 13 * 14 + 2 * 2 = 186
    // pixels, so a viewport of 186 or more shows no bar.
    const int needed = lines * rtfDisplay_->fontMetrics().lineSpacing() +
                       2 * static_cast<int>(rtfDisplay_->document()->documentMargin());
    rtfDisplay_->setVerticalScrollBarPolicy(needed <= rtfDisplay_->viewport()->height()
                                                ? Qt::ScrollBarAlwaysOff
                                                : Qt::ScrollBarAsNeeded);
}

// Works in a fixed order: calculate into the record, store the inputs, apply the font size, then
// print. The stub is drawn last so that it is measured in the new font.
void MainWorksheet::calculate() {
    PayRecord& rec = session_.record();
    const LocalTaxEntries& entries = session_.localTax;
    StepLog log;
    PressCalculate(rec, inputs(), &entries,
                   CalcEnv{ReadStateConformity(session_.settings()), work_, log});
    // The Raise button starts hidden and appears with the first calculation, since takeRaise
    // builds on the gross pay that a calculation leaves in the record.
    cmdAdditional_[kRaiseButton]->show();

    // A number typed over the list's items is stored as the item it names, when there is one.
    int exemptionsIndex = cboExemptions_->findText(cboExemptions_->currentText());
    // A typed 7 is stored as item 7. A typed 22 matches no item, so the list's current index is
    // stored in its place, although the calculation above used 22.
    if (exemptionsIndex < 0) exemptionsIndex = cboExemptions_->currentIndex();
    // Happens after the calculation because it also takes values from the record. It is what
    // load() reads back the next time.
    StoreInputs(session_.settings(), rec,
                WorksheetEntries{txtHours_->entry().toStdString(), cboState_->currentIndex(),
                                 exemptionsIndex, entries.percent});

    // Text that is not a number, zero or less, or 200 and above leaves the font unchanged without
    // a message.
    if (const auto size = ParseNumber(txtFontSize_->text().toStdString());
        size && *size > 0 && *size < 200) {
        QFont f = rtfDisplay_->font();
        f.setPointSizeF(*size);
        // Changes the font but not the size of the box; when a larger font no longer fits,
        // showStub below brings the scroll bar back.
        setDisplayFont(f);
    }
    showStub();
}

// Searches for the gross pay that yields the wanted check, then enters it and calculates as the
// user would. If the search finds nothing, the user is told and the income box keeps its text.
void MainWorksheet::takeGrossForCheck(Currency wanted) {
    // Every gross tried is a press of Calculate on a copy of the record as it is now.
    const std::optional<Currency> gross =
        GrossForCheck(session_.record(), ReadBoxes(inputs()), session_.localTax,
                      ReadStateConformity(session_.settings()), wanted);
    if (!gross) {
        session_.tellUser(
            this, tr("Gross for a check of..."),
            tr("No gross pay up to %1 gives a check of %2.")
                .arg(Q(FormatCurrency(kMostGrossSearched)), Q(FormatCurrency(wanted))));
        return;
    }
    txtIncome_->setEntry(Q(FormatMoneySetting(*gross)));
    // Runs the Calculate command itself, so the inputs are stored and the stub printed just as
    // after a press of the button.
    commands_.calculate->trigger();
}

// Raises the gross pay of the last calculation, not the amount in the income box. The entries come
// in by value because the hours and the gross pay, which the sender does not know, are filled in
// here.
void MainWorksheet::takeRaise(RaiseEntries raise) {
    PayRecord& rec = session_.record();
    // The calculation below takes the gross pay from AdjustedWages, not from the income box.
    rec.IncomeSource = 1;
    raise.hours = hoursEntry().toStdString();
    raise.grossPay = rec.GrossPay;
    // A raise that yields no wages leaves AdjustedWages as it was.
    if (const std::optional<Currency> raised = ApplyRaise(raise).adjustedWages)
        rec.AdjustedWages = *raised;
    StepLog log;
    // Calculates without the session's local tax entries and stores no inputs, so the settings
    // still hold those of the last press of Calculate.
    Calculate(session_.record(), inputs(),
              CalcEnv{ReadStateConformity(session_.settings()), work_, log});
    showStub();
}

// Reads a plain or a sealed stub file into the display. Each step that fails leaves its reason in
// problem, and all of them meet in the one message at the end; success and cancelling return
// before it.
void MainWorksheet::openStub() {
    const QString path = session_.chooseOpenPath(this, tr("Open a File"), kPayFilter);
    if (path.isEmpty()) return;
    // Like the stub itself, an opened file is a result to read, not a calculation to continue.
    showOpenedStub(true);

    QString problem;
    QFile file(path);
    // A pipe or device would block the program until something writes to it: only plain
    // files are read.
    if (const QFileInfo info(path); info.exists() && !info.isFile()) {
        problem = tr("It is not a regular file.");
    } else if (!file.open(QIODevice::ReadOnly)) {
        problem = file.errorString();
    } else {
        // The limit allows for the largest stub plus the header and tag of a sealed file. The one
        // byte more sets a longer file apart from one of exactly that size, while memory use stays
        // bounded however large the file is.
        const QByteArray bytes = file.read(
            static_cast<qint64>(kMaxStubFileBytes + kSealedHeaderBytes + kSealedTagBytes) + 1);
        // Built with an explicit length, so zero bytes in a sealed file do not cut the content
        // short.
        std::string content(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        // The read error is tested first, so that a partly read file does not lead to a request
        // for its passphrase.
        if (file.error() == QFileDevice::NoError && IsSealedFile(content)) {
            auto opened = OpenSealedStub(this, session_, path, content, problem);
            if (!opened && problem.isEmpty()) return;  // the passphrase box was cancelled
            // From here a sealed file follows the same path as a plain one. If unsealing failed,
            // the content is empty but problem is set, so the empty text is never taken for a
            // stub.
            content = opened.value_or(std::string());
        }
        if (file.error() != QFileDevice::NoError) {
            problem = file.errorString();
        } else if (problem.isEmpty()) {
            const StubFileText stub = StubTextFromFile(content);
            if (stub.error != StubReadError::kNone) {
                problem = Q(DescribeStubReadError(stub.error));
            } else {
                // The file holds one byte per character, so the bytes are decoded before they are
                // shown. The record is not touched.
                showText(FromCodePage1252(stub.text));
                return;
            }
        }
    }
    session_.tellUser(
        this, tr("Open a File"),
        tr("The file \"%1\" could not be opened.\n%2").arg(ShownInMessage(path), problem));
}

// Switches between an opened stub and a calculation. Disabling the action greys its button and
// stops F9 as well. The reason goes into the tool tip, the button's accessible description and the
// status text, so that it can be found by pointer, by screen reader or by eye.
void MainWorksheet::showOpenedStub(bool opened) {
    commands_.calculate->setEnabled(!opened);
    commands_.calculate->setToolTip(
        opened ? tr("Calculate is off: the pay stub shown was opened from a file. New or Clear "
                    "starts a calculation again.")
               : tr("Calculate"));
    cmdToolBar_[kCalculateButton]->setAccessibleDescription(commands_.calculate->toolTip());
    status_ = opened ? tr("A pay stub opened from a file is shown. New or Clear starts a "
                          "calculation again.")
                     : QString();
    emit statusChanged(status_);
}

// The stub's text as the single-byte file text, or nothing (and the user told which character
// stands in the way) when it holds one the file cannot.
std::optional<QByteArray> MainWorksheet::stubBytes(const QString& text, const QString& title) {
    // Receives the first obstacle from the conversion. It is a string and not a single QChar
    // because a character beyond U+FFFF takes two of them.
    QString unheld;
    std::optional<QByteArray> bytes = ToCodePage1252(text, &unheld);
    // The code is padded to four hex digits: an a with a macron, 0x101, is reported as U+0101.
    if (!bytes)
        session_.tellUser(this, title,
                          tr("The character \"%1\" (U+%2) cannot be kept in a pay stub file. "
                             "Change or remove it and try again.")
                              .arg(ShownInMessage(unheld))
                              .arg(unheld.toUcs4().value(0), 4, 16, QLatin1Char('0')));
    return bytes;
}

// Saves what the display shows, which may be an opened or enciphered text as well as a calculated
// one. Nothing is written if the dialog is cancelled or a character cannot be kept.
void MainWorksheet::saveStub() {
    const QString path = session_.chooseSavePath(this, tr("Save File"), kPayFilter);
    if (path.isEmpty()) return;
    const std::optional<QByteArray> text = stubBytes(rtfDisplay_->toPlainText(), tr("Save File"));
    if (!text) return;
    // The view borrows the bytes held in text, which stays alive until the call is over.
    SaveWholeFileOrTell(this, session_, tr("Save File"), path,
                        StubFileFromText(std::string_view(text->constData(), text->size())),
                        tr("The pay stub was not saved to \"%1\".\n%2"));
}

// Seals the same bytes that a plain save would write, which is why openStub can treat the unsealed
// content like any other stub file.
void MainWorksheet::saveSealed() {
    const std::optional<QByteArray> text =
        stubBytes(rtfDisplay_->toPlainText(), tr("Save Encrypted"));
    if (!text) return;
    SaveSealedStub(this, session_,
                   StubFileFromText(std::string_view(text->constData(), text->size())));
}

// The display holds a whole stub in its default font, with the cipher controls shown or not: in a
// font taller or wider than the design's it grows down and to the right (the screen and its
// window with it), and the cipher strip moves down below it.
void MainWorksheet::fitDisplayToStub() {
    // Two fonts are in play: the grid turns twips into pixels by the worksheet's font, while the
    // lines are measured in the display's own.
    const TwipsGrid grid = TwipsGrid::For(font());
    const QFontMetrics metrics(rtfDisplay_->font());
    // Document margin and frame occur on both sides: a margin of 2 and a frame of 1 make 2 * (2 +
    // 1) = 6 pixels.
    const int margins = 2 * (static_cast<int>(rtfDisplay_->document()->documentMargin()) +
                             rtfDisplay_->frameWidth());
    constexpr int kStubLines = 13;
    // The display sets each line on whole pixels.
    const int lineHeight =
        static_cast<int>(std::ceil(QFontMetricsF(rtfDisplay_->font()).lineSpacing()));
    // If a line measures 13.2 pixels it counts as 14, and with margins of 6 this gives 13 * 14 + 6
    // + 2 = 190.
    const int linesHeight = kStubLines * lineHeight + margins + 2;
    // The widest line: a caption and two tabs ("FICA:"), then a five-figure amount.
    const int lineWidth = static_cast<int>(2 * rtfDisplay_->tabStopDistance()) +
                          metrics.horizontalAdvance(QStringLiteral("$99,999.99")) + margins;
    // The shorter height alone must hold the whole stub, because it is the one in use while the
    // cipher strip is shown. The taller one adds exactly the strip's share, 345 twips.
    displayShort_ = std::max(grid.y(kDisplayShort), linesHeight);
    displayTall_ = displayShort_ + grid.y(kDisplayTall - kDisplayShort);
    QRect r = rtfDisplay_->geometry();
    // The box only ever grows in width, so a small font keeps the width given in the table.
    r.setWidth(std::max(r.width(), lineWidth));
    r.setHeight(cipherShown_ ? displayShort_ : displayTall_);
    rtfDisplay_->setGeometry(r);
    // The strip begins where the shortened display ends, whether or not it is shown now. Positions
    // are set outright and not shifted, so running this again moves nothing further.
    const int strip = r.top() + displayShort_;
    txtKeyInput_->move(txtKeyInput_->x(), strip + grid.y(15));
    for (QToolButton* b : cmdEncrypt_)
        b->move(b->x(), strip);
    // Comes last, when the display and the strip have their final places for the screen to be
    // measured by.
    HoldControls(this);
}

// Switches between the two heights that fitDisplayToStub worked out, so that function must have
// run before; buildControls sees to that.
void MainWorksheet::toggleCipher() {
    cipherShown_ = !cipherShown_;
    const bool showing = cipherShown_;
    txtKeyInput_->setVisible(showing);
    for (QToolButton* b : cmdEncrypt_) {
        b->setEnabled(showing);
        b->show();
    }
    QRect r = rtfDisplay_->geometry();
    r.setHeight(showing ? displayShort_ : displayTall_);
    rtfDisplay_->setGeometry(r);
    // The visible height has changed while the text has not, so the need for a scroll bar is
    // decided again.
    fitDisplay();
    if (showing) txtKeyInput_->setFocus(Qt::OtherFocusReason);
}

// The cipher works on bytes, so key and text are both converted first. If either holds a character
// that cannot be converted, the user is told and the display stays unchanged.
void MainWorksheet::runCipher(bool encipher) {
    const QString title = encipher ? tr("Encrypt") : tr("Decrypt");
    const std::optional<QByteArray> key = stubBytes(txtKeyInput_->text(), title);
    if (!key) return;
    const std::optional<QByteArray> text = stubBytes(rtfDisplay_->toPlainText(), title);
    if (!text) return;
    const std::string_view keyView(key->constData(), key->size());
    const std::string_view textView(text->constData(), text->size());
    const std::string result = encipher ? Encipher(textView, keyView) : Decipher(textView, keyView);
    // The result replaces the shown text, so a following save or print uses it. The record is
    // unaffected, and the next calculation prints the stub in clear again.
    showText(FromCodePage1252(result));
}

void MainWorksheet::print() {
    // The selection as shown, one line per paragraph.
    QString selection = rtfDisplay_->textCursor().selectedText();
    // Qt separates the paragraphs of a selection with U+2029 instead of a line break; left in, the
    // selected lines would not match those of the full text.
    selection.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    // The tab distance goes along with the font so that amounts can line up on paper as they do on
    // the screen.
    PrintText(this, rtfDisplay_->toPlainText(), selection, rtfDisplay_->font(),
              rtfDisplay_->tabStopDistance());
}

// Clears the results and the display but leaves the input boxes filled. It also ends the state
// that an opened file leaves behind, which makes Calculate available again.
void MainWorksheet::clear() {
    ClearResults(session_.record());
    rtfDisplay_->clear();
    showOpenedStub(false);
}

// Inside another widget the worksheet only asks to be closed and leaves the rest to the receiver;
// as a window of its own it closes itself.
void MainWorksheet::exit() {
    emit exitRequested();
    if (parentWidget() == nullptr) close();
}

// Empties the typed entries and the display only. The lists, the options, the record and the state
// of the Calculate command stay as they are.
void MainWorksheet::emptyBoxes() {
    for (EntryBox* b : {txtIncome_, txtHours_, txt401k_, txtPreTax_, txtPreFICA_})
        b->setEntry(QString());
    rtfDisplay_->clear();
}

int MainWorksheet::stateCode() const {
    return cboState_->currentIndex();
}

// A code outside the list is ignored. Setting the index from code does not count as a pick, so the
// state's options do not open.
void MainWorksheet::selectState(int stateCode) {
    if (stateCode >= 0 && stateCode < cboState_->count()) cboState_->setCurrentIndex(stateCode);
}

}  // namespace qm::ui

#include "main_worksheet.moc"
