/*
 * Builds the pay worksheet and carries its entries through the calculation to the stub shown in
 * the display. The constructor creates the controls and then restores the stored inputs; from
 * there the toolbar buttons drive everything. Entries are read from the controls at each
 * calculation, while filing status and pay frequency go into the session's pay record as soon as
 * they are chosen. The stub text is made from that record, but opening, ciphering, saving and
 * printing work on the display's own text, whatever it holds at that moment. The local tax and
 * raise dialog belongs to the session and is fetched from it when needed.
 */
#include "ui/main_worksheet.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>

#include "core/currency.h"
#include "files/cipher.h"
#include "files/safe_save.h"
#include "files/saved_inputs.h"
#include "files/stub_file.h"
#include "states/state_framework.h"
#include "ui/controls.h"
#include "ui/local_tax_raise_dialog.h"
#include "ui/money_edit.h"
#include "ui/session.h"

namespace qm::ui {

namespace {

const QColor kLabelYellow(255, 255, 128);
const QColor kHoverBlue(192, 192, 255);
const QColor kBackground(0x80, 0x80, 0x80);

constexpr int kDisplayTall = 1920;   // twips, cipher controls hidden
constexpr int kDisplayShort = 1575;  // twips, cipher controls shown below

// Usual hours for each pay frequency, indexed by its option button. The first four are a year of
// 2080 hours (52 weeks of 40) divided by the pay periods: 2080/52 = 40, 2080/24 = 86.66, 2080/26 =
// 80, 2080/12 = 173.33. A bonus has no usual hours, so its box is left empty.
const char* const kFrequencyHours[5] = {"40", "86.66", "80", "173.33", ""};
const QString kPayFilter = QStringLiteral("Pay (*.pay)");

// Positions are in twips, as everywhere in this layout, and Twips turns them into pixels. The
// label is sized to its text, so the parent's font must be set before the label is made.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top,
                  const QString& hint = {}) {
    auto* label = new QLabel(text, parent);
    Describe(label, name, text, hint);
    SetTextColour(label, kLabelYellow);
    label->move(Twips(left), Twips(top));
    label->adjustSize();
    return label;
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

MainWorksheet::MainWorksheet(Session& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    // The controls must exist first: load() writes into them, and choosing a frequency there runs
    // the handlers connected here.
    buildControls();
    load();
}

void MainWorksheet::buildControls() {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(tr("Calculations"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackground);
    setPalette(pal);
    // Set before the children are made, because MakeLabel measures each caption in the font it
    // inherits.
    setFont(ScreenFont(8.25));

    auto* hover = new HoverColours(kHoverBlue, kLabelYellow, true, this);
    auto box = [this](EntryBox::Kind kind, const QString& name, const QString& caption,
                      const QString& hint, QRect rect) {
        auto* b = new EntryBox(kind, this);
        Describe(b, name, caption, hint);
        b->setGeometry(rect);
        return b;
    };

    // Top row: income, hours, raise, status.
    auto* lblIncome = MakeLabel(this, "lblIncome", "Income Amount", 734, 930);
    txtIncome_ = box(EntryBox::Kind::kMoney, "txtIncome", "Income Amount",
                     "Enter your income amount.", TwipsRect(750, 1200, 1125, 285));
    auto* lblHours =
        MakeLabel(this, "lblHours", "Hours", 2032, 930, "Enter the number of hours worked.");
    txtHours_ = box(EntryBox::Kind::kNumber, "txtHours", "Hours",
                    "Enter the number of hours it took to earn the Income Amount.",
                    TwipsRect(1934, 1200, 615, 285));

    const QString additionalName[2] = {"Local Tax  ", "Raise"};
    const QString additionalHint[2] = {"Press to enter any local tax you may pay.",
                                       "Press to calculate a pay increase."};
    const QRect additionalRect[2] = {TwipsRect(2580, 2475, 795, 285),
                                     TwipsRect(2655, 1200, 720, 285)};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(additionalName[i], this);
        Describe(b, QStringLiteral("cmdAdditional_%1").arg(i), additionalName[i],
                 additionalHint[i]);
        b->setGeometry(additionalRect[i]);
        QPalette face = b->palette();
        face.setColor(QPalette::Button, QColor(96, 96, 96));
        b->setPalette(face);
        hover->watch(b);
        // The button's index is also the page number: 0 opens the local tax page, 1 the raise
        // page.
        connect(b, &QPushButton::clicked, this, [this, i] { openLocalTaxDialog(i); });
        cmdAdditional_[i] = b;
    }
    // The raise button stays hidden until calculate() has run once.
    cmdAdditional_[1]->hide();

    const QString statusCaption[3] = {"Married", "Single", "Married Claiming Single"};
    const QRect statusRect[3] = {TwipsRect(3990, 930, 1320, 255), TwipsRect(5505, 930, 915, 255),
                                 TwipsRect(3990, 1335, 2670, 255)};
    auto* statusGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(statusCaption[i], this);
        Describe(o, QStringLiteral("optStatus_%1").arg(i), statusCaption[i],
                 "Select the marital status you claim.");
        o->setGeometry(statusRect[i]);
        hover->watch(o);
        statusGroup->addButton(o, i);
        // toggled fires for the button going off as well as for the one coming on, so only the
        // latter may write. Married stores 0; Single and Married Claiming Single both store 1. A
        // setChecked() from code arrives here too.
        connect(o, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) session_.record().FilingStatus = i == 0 ? 0 : 1;
        });
        optStatus_[i] = o;
    }

    // Second row: 401(k), pre-tax, pre-FICA, exemptions.
    auto* lbl401k = MakeLabel(this, "lbl401k", "401(k)%", 795, 1605);
    txt401k_ = box(EntryBox::Kind::kNumber, "txt401k", "401(k)%",
                   "If you contribute to a 401k, enter the percentage here.",
                   TwipsRect(750, 1845, 720, 285));
    auto* lblPreTax = MakeLabel(this, "lblPreTax", "Pre-Tax", 1680, 1605);
    txtPreTax_ = box(EntryBox::Kind::kMoney, "txtPreTax", "Pre-Tax",
                     "Enter an amount that is not taxed.", TwipsRect(1530, 1845, 855, 285));
    auto* lblPreFICA = MakeLabel(this, "lblPreFICA", "Pre-FICA", 2535, 1605);
    txtPreFICA_ = box(EntryBox::Kind::kMoney, "txtPreFICA", "Pre-FICA",
                      "Enter an amount for which FICA is not paid. This amount might include the "
                      "Pre-Tax amount also.",
                      TwipsRect(2444, 1845, 855, 285));

    auto* lblExemp = MakeLabel(this, "lblExemp", "Number of Exemptions", 4260, 1755);
    lblExemp->setWordWrap(true);
    lblExemp->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblExemp->setGeometry(TwipsRect(3900, 1650, 2000, 420));
    cboExemptions_ = new QComboBox(this);
    Describe(cboExemptions_, "cboExemptions", "Number of Exemptions",
             "Select the number of exemptions or dependents you claim.");
    cboExemptions_->setEditable(true);
    cboExemptions_->setInsertPolicy(QComboBox::NoInsert);
    // The list ends at 15, but any whole number up to 999 may be typed. NoInsert keeps a typed
    // number out of the list, so an item's index stays equal to the number it shows, which the
    // stored index relies on.
    cboExemptions_->setValidator(new QIntValidator(0, 999, cboExemptions_));
    for (int i = 0; i <= 15; ++i)
        cboExemptions_->addItem(QString::number(i));
    cboExemptions_->setGeometry(TwipsRect(5970, 1695, 705, 315));
    lblExemp->setBuddy(cboExemptions_);

    // Third row: state, local tax, toolbar, font size.
    auto* lblStateTax = MakeLabel(this, "lblStateTax", "State Tax", 1260, 2235);
    cboState_ = new QComboBox(this);
    Describe(cboState_, "cboState", "State Tax", "Select the state to which you pay income tax.");
    // The item's position is what inputs() passes on as the state code and what is stored for the
    // next run, so the items must keep the order of StateList(). The length is passed along
    // because the caption need not end in a null character.
    for (const StateEntry& state : StateList())
        cboState_->addItem(
            QString::fromUtf8(state.caption.data(), static_cast<qsizetype>(state.caption.size())));
    cboState_->setGeometry(TwipsRect(750, 2460, 1755, 315));
    // Choosing a state with options will open the state options screen once it exists; until
    // then the choice only takes effect at the next calculation.

    struct Tool {
        const char* hint;
        const char* themeIcon;
        QStyle::StandardPixmap fallback;
    };
    // The order here is tied to the switch below, to toolLeft and to the index pressToolBar()
    // takes; move an entry and all of them must follow.
    const Tool tools[6] = {
        {"Calculate", "accessories-calculator", QStyle::SP_DialogApplyButton},
        {"Open", "document-open", QStyle::SP_DialogOpenButton},
        {"Save", "document-save", QStyle::SP_DialogSaveButton},
        {"Encrypt/Decrypt", "dialog-password", QStyle::SP_MessageBoxQuestion},
        {"Print", "document-print", QStyle::SP_FileDialogDetailedView},
        {"Clear", "edit-clear", QStyle::SP_DialogResetButton},
    };
    const int toolLeft[6] = {3870, 4215, 4560, 4905, 5250, 5595};
    auto toolButton = [this](const QString& name, const Tool& t, QRect rect) {
        auto* b = new QToolButton(this);
        Describe(b, name, QString(), t.hint);
        // The desktop theme's icon is used when it has one, otherwise the style's standard
        // picture. The fallback is an argument, so it is requested even when the theme's icon is
        // then used.
        b->setIcon(QIcon::fromTheme(t.themeIcon, style()->standardIcon(t.fallback)));
        b->setGeometry(rect);
        // A QToolButton takes focus only by the Tab key unless told otherwise; this lets a click
        // move the focus to it as well.
        b->setFocusPolicy(Qt::StrongFocus);
        b->setAutoRaise(false);
        return b;
    };
    for (int i = 0; i < 6; ++i) {
        cmdToolBar_[i] = toolButton(QStringLiteral("cmdToolBar_%1").arg(i), tools[i],
                                    TwipsRect(toolLeft[i], 2295, 330, 330));
        connect(cmdToolBar_[i], &QToolButton::clicked, this, [this, i] {
            switch (i) {
                case 0:
                    calculate();
                    break;
                case 1:
                    openStub();
                    break;
                case 2:
                    saveStub();
                    break;
                case 3:
                    toggleCipher();
                    break;
                case 4:
                    print();
                    break;
                default:
                    clear();
                    break;
            }
        });
    }
    // Exit stands outside the cmdToolBar_ array, so pressToolBar() cannot reach it.
    cmdToolBarExit_ =
        toolButton("cmdToolBarExit", {"Exit", "application-exit", QStyle::SP_DialogCloseButton},
                   TwipsRect(5940, 2295, 330, 330));
    connect(cmdToolBarExit_, &QToolButton::clicked, this, &MainWorksheet::exit);

    auto* lblFontSize = MakeLabel(this, "lblFontSize", "Font", 6330, 2085);
    // Typing here changes nothing at once: calculate() reads the size and gives it to the display,
    // whose font print() then uses.
    txtFontSize_ = new QLineEdit(QStringLiteral("8"), this);
    Describe(txtFontSize_, "txtFontSize", "Font", "Select font size fro printing.");
    txtFontSize_->setAlignment(Qt::AlignCenter);
    txtFontSize_->setGeometry(TwipsRect(6300, 2295, 375, 315));
    lblFontSize->setBuddy(txtFontSize_);

    // The pay stub display, with the cipher key box and buttons in the strip below it.
    rtfDisplay_ = new QPlainTextEdit(this);
    Describe(rtfDisplay_, "rtfDisplay", "Pay stub");
    rtfDisplay_->setFont(ScreenFont(8.5));
    // Tab moves on to the next control instead of typing a tab into the stub, so the keyboard can
    // leave the display.
    rtfDisplay_->setTabChangesFocus(true);
    rtfDisplay_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The height must come out equal to Twips(kDisplayTall), since toggleCipher() recognises the
    // hidden state by it. Tall, the display reaches down to 2670 + 1920 = 4590 twips; short, it
    // ends at 2670 + 1575 = 4245, where the cipher buttons begin.
    rtfDisplay_->setGeometry(TwipsRect(3855, 2670, 2820, kDisplayTall));

    txtKeyInput_ = new QLineEdit(this);
    Describe(txtKeyInput_, "txtKeyInput", "Key", "Enter the key for Encrypt and Decrypt.");
    txtKeyInput_->setEchoMode(QLineEdit::Password);
    txtKeyInput_->setGeometry(TwipsRect(4035, 4260, 1710, 315));
    txtKeyInput_->hide();
    const Tool cipherTools[2] = {
        {"Encrypt", "security-high", QStyle::SP_ArrowDown},
        {"Decrypt", "security-low", QStyle::SP_ArrowUp},
    };
    const int cipherLeft[2] = {5790, 6150};
    for (int i = 0; i < 2; ++i) {
        cmdEncrypt_[i] = toolButton(QStringLiteral("cmdEncrypt_%1").arg(i), cipherTools[i],
                                    TwipsRect(cipherLeft[i], 4245, 360, 360));
        cmdEncrypt_[i]->hide();
        // Button 0 enciphers and button 1 deciphers.
        connect(cmdEncrypt_[i], &QToolButton::clicked, this, [this, i] { runCipher(i == 0); });
    }

    // Frequency panel.
    auto* panel = new QFrame(this);
    Describe(panel, "SSPanel1", "Pay frequency");
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setGeometry(TwipsRect(735, 3165, 3015, 1395));
    const QString frequencyCaption[5] = {"Weekly", "Twice A Month", "Every Two Weeks", "Monthly",
                                         "Bonus"};
    const QRect frequencyRect[5] = {TwipsRect(45, 210, 1150, 255), TwipsRect(1215, 210, 1750, 255),
                                    TwipsRect(45, 630, 2000, 255), TwipsRect(45, 1050, 1150, 255),
                                    TwipsRect(1215, 1050, 1150, 255)};
    auto* frequencyGroup = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        // The options are children of the panel, so their rectangles count from its corner and not
        // from the worksheet's.
        auto* o = new QRadioButton(frequencyCaption[i], panel);
        Describe(o, QStringLiteral("optFrequency_%1").arg(i), frequencyCaption[i],
                 i < 4 ? "Select the frequency for the Income Amount enter above."
                       : "Select if the Income amount is a one time bonus.");
        o->setGeometry(frequencyRect[i]);
        hover->watch(o);
        frequencyGroup->addButton(o, i);
        // Connected to toggled rather than clicked, so that load() can run the same choice with
        // setChecked(). The option going off is ignored; otherwise it would write its own
        // frequency and hours.
        connect(o, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) chooseFrequency(i);
        });
        optFrequency_[i] = o;
    }

    // A later sibling is stacked above an earlier one, so a box made after its caption could cover
    // the edge of the text where the two meet.
    for (QLabel* label : {lblIncome, lblHours, lbl401k, lblPreTax, lblPreFICA, lblStateTax})
        label->raise();
    lblIncome->setBuddy(txtIncome_);
    lblHours->setBuddy(txtHours_);
    lbl401k->setBuddy(txt401k_);
    lblPreTax->setBuddy(txtPreTax_);
    lblPreFICA->setBuddy(txtPreFICA_);
    lblStateTax->setBuddy(cboState_);

    // Keyboard order follows the reading order of the screen.
    const QList<QWidget*> order = {
        txtIncome_,       txtHours_,         cmdAdditional_[1], optStatus_[0],   optStatus_[1],
        optStatus_[2],    txt401k_,          txtPreTax_,        txtPreFICA_,     cboExemptions_,
        cboState_,        cmdAdditional_[0], cmdToolBar_[0],    cmdToolBar_[1],  cmdToolBar_[2],
        cmdToolBar_[3],   cmdToolBar_[4],    cmdToolBar_[5],    cmdToolBarExit_, txtFontSize_,
        rtfDisplay_,      txtKeyInput_,      cmdEncrypt_[0],    cmdEncrypt_[1],  optFrequency_[0],
        optFrequency_[1], optFrequency_[2],  optFrequency_[3],  optFrequency_[4]};
    // Each call places one control after the one before it, so the pairs must be linked from front
    // to back to form a single chain.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Giving the worksheet the focus puts the cursor in the income box.
    setFocusProxy(txtIncome_);
}

// Restores the last run's entries into the controls and the pay record. The order matters: the
// hours box is filled first, because choosing the frequency later may replace its text, and the
// exemption count is taken from the combo box only after its stored item has been selected.
void MainWorksheet::load() {
    PayRecord& rec = session_.record();
    const RestoredInputs in = RestoreInputs(session_.settings());
    txtIncome_->setEntry(Q(in.income));
    txt401k_->setEntry(Q(in.rate401k));
    txtPreTax_->setEntry(Q(in.preTax));
    txtPreFICA_->setEntry(Q(in.preFica));
    txtHours_->setEntry(Q(in.hours));
    // A stored index outside the list, for instance from a longer list, is ignored and the current
    // item stays.
    if (in.stateIndex && *in.stateIndex >= 0 && *in.stateIndex < cboState_->count())
        cboState_->setCurrentIndex(*in.stateIndex);
    if (in.exemptionsIndex && *in.exemptionsIndex >= 0 &&
        *in.exemptionsIndex < cboExemptions_->count())
        cboExemptions_->setCurrentIndex(*in.exemptionsIndex);
    // A value that was not stored leaves the record's own value in place.
    if (in.payFrequency) rec.PayFrequency = *in.payFrequency;
    if (in.filingStatus) rec.FilingStatus = *in.filingStatus;

    // The dialog holds the local tax entries even while it is not shown.
    LocalTaxRaiseDialog* dialog = session_.localTaxDialog(this);
    if (in.localPercent) {
        // The percentage goes to two places: as text into the dialog, where calculate() reads it,
        // and converted into the record, so both agree before the first calculation.
        dialog->setPercentText(Q(FormatNumber(*in.localPercent)));
        rec.LocalTaxRate = PercentEntry(*in.localPercent);
    }
    if (in.stateSpecialValue) rec.StateSpecialValue = *in.stateSpecialValue;

    work_.ExemptionCount = ExemptionCountOf(cboExemptions_->currentText().toStdString());
    // The frequency comes from stored settings and is used as an array index, so a value outside 0
    // to 4 chooses no option.
    if (rec.PayFrequency >= 0 && rec.PayFrequency < 5) {
        QRadioButton* option = optFrequency_[rec.PayFrequency];
        // Once a calculation has stored its hours, the option starts out chosen so the hours
        // typed then come back; before that, choosing it fills in the frequency's usual hours.
        if (!session_.settings().read("Settings", "Hours", "").empty()) {
            // With the option's signals held back, chooseFrequency() does not run. If 35 hours
            // were stored with a weekly frequency, the box keeps 35 instead of going back to 40.
            const QSignalBlocker quiet(option);
            option->setChecked(true);
        } else {
            option->setChecked(true);  // runs the frequency choice
        }
    }
    StepLog log;
    // Runs once the restored frequency, filing status and exemption count are in place, as it is
    // handed both the record and the count.
    Step(log, [&] { SetAllowanceAmount(rec, work_.ExemptionCount); });
    // Only 0 and 1 name an option here; with another value none is chosen. Checking the option
    // writes the same status back to the record through its handler.
    if (rec.FilingStatus == 0 || rec.FilingStatus == 1) {
        const std::int16_t status = rec.FilingStatus;
        optStatus_[status]->setChecked(true);
    }
}

// Replaces whatever hours were typed: monthly puts in 173.33, bonus empties the box. load() blocks
// the option's signals when the stored hours must survive.
void MainWorksheet::chooseFrequency(int index) {
    session_.record().PayFrequency = static_cast<std::int16_t>(index);
    txtHours_->setEntry(QString::fromLatin1(kFrequencyHours[index]));
}

QString MainWorksheet::incomeEntry() const {
    return txtIncome_->entry();
}

QString MainWorksheet::hoursEntry() const {
    return txtHours_->entry();
}

// Gathers the entries as text, leaving it to the calculation to interpret them. Hours, frequency
// and filing status are not among them: the last two are already in the record.
WorksheetInputs MainWorksheet::inputs() const {
    WorksheetInputs in;
    in.income = txtIncome_->entry().toStdString();
    in.rate401k = txt401k_->entry().toStdString();
    in.preTax = txtPreTax_->entry().toStdString();
    in.preFica = txtPreFICA_->entry().toStdString();
    in.exemptions = cboExemptions_->currentText().toStdString();
    in.stateCode = cboState_->currentIndex();
    return in;
}

// Replaces the whole display, including text the user edited, opened or enciphered.
void MainWorksheet::showStub() {
    rtfDisplay_->setPlainText(Q(PrintIt(session_.record())));
}

// The Calculate button: runs the calculation with the dialog's local tax entries, stores the
// inputs for the next run, then applies the font size and shows the stub. The dialog is asked for
// its entries even if it was never shown.
void MainWorksheet::calculate() {
    PayRecord& rec = session_.record();
    LocalTaxRaiseDialog* dialog = session_.localTaxDialog(this);
    const LocalTaxEntries entries = dialog->entries();
    StepLog log;
    PressCalculate(rec, inputs(), &entries, CalcEnv{session_.settings(), work_, log});
    cmdAdditional_[1]->show();

    // A number typed over the list's items is stored as the item it names, when there is one.
    int exemptionsIndex = cboExemptions_->findText(cboExemptions_->currentText());
    // The list holds 0 to 15, so a typed 7 is found and stored as index 7. A typed 20 gives -1,
    // and the index of the item last selected is stored instead; the calculation itself still used
    // the 20.
    if (exemptionsIndex < 0) exemptionsIndex = cboExemptions_->currentIndex();
    StoreInputs(session_.settings(), rec,
                WorksheetEntries{txtHours_->entry().toStdString(), cboState_->currentIndex(),
                                 exemptionsIndex, dialog->percentText().toStdString()});

    // Text that is no number, or a size not above 0 and below 200, leaves the display's font as it
    // is.
    if (const auto size = ParseNumber(txtFontSize_->text().toStdString());
        size && *size > 0 && *size < 200) {
        QFont f = rtfDisplay_->font();
        f.setPointSizeF(*size);
        rtfDisplay_->setFont(f);
    }
    showStub();
}

// Recalculates from the present entries without reading the local tax page and without storing the
// inputs, unlike calculate().
void MainWorksheet::recalculateForRaise() {
    StepLog log;
    Calculate(session_.record(), inputs(), CalcEnv{session_.settings(), work_, log});
    showStub();
}

void MainWorksheet::openStub() {
    const QString path = session_.chooseOpenPath(this, tr("Open a File"), kPayFilter);
    if (path.isEmpty()) return;
    // Like the stub itself, an opened file is a result to read, not a calculation to continue.
    cmdToolBar_[0]->setEnabled(false);

    QFile file(path);
    QString problem;
    if (!file.open(QIODevice::ReadOnly)) {
        problem = file.errorString();
    } else {
        // Asking for one byte more than the limit tells a file that is too large from one exactly
        // at the limit, without reading all of a huge file.
        const QByteArray bytes = file.read(static_cast<qint64>(kMaxStubFileBytes) + 1);
        if (file.error() != QFileDevice::NoError) {
            problem = file.errorString();
        } else {
            const StubFileText stub =
                StubTextFromFile(std::string_view(bytes.constData(), bytes.size()));
            if (stub.error != StubReadError::kNone) {
                problem = Q(DescribeStubReadError(stub.error));
            } else {
                rtfDisplay_->setPlainText(QString::fromLatin1(
                    stub.text.data(), static_cast<qsizetype>(stub.text.size())));
                // Success leaves here; each failure above sets problem and falls through to the
                // message below.
                return;
            }
        }
    }
    session_.tellUser(this, tr("Open a File"),
                      tr("The file \"%1\" could not be opened.\n%2").arg(path, problem));
}

void MainWorksheet::saveStub() {
    const QString path = session_.chooseSavePath(this, tr("Save File"), kPayFilter);
    if (path.isEmpty()) return;
    // What is saved is the display's text and not the record, so edits are included, and after
    // Encrypt it is the enciphered text that goes to the file.
    const QByteArray text = rtfDisplay_->toPlainText().toLatin1();
    const std::string bytes = StubFileFromText(std::string_view(text.constData(), text.size()));
    // The file is replaced only once the whole text is on the disk, so a failure keeps the old one.
    const std::string problem = SaveWholeFile(QFile::encodeName(path).toStdString(), bytes);
    if (!problem.empty())
        session_.tellUser(this, tr("Save File"),
                          tr("The pay stub was not saved to \"%1\".\n%2").arg(path, Q(problem)));
}

void MainWorksheet::toggleCipher() {
    // The display's height is the only record of whether the cipher controls are out: tall means
    // hidden. The flag therefore holds the state being switched to. Both sides of the comparison
    // go through Twips, so rounding cannot make them differ.
    const bool showing = rtfDisplay_->height() == Twips(kDisplayTall);
    txtKeyInput_->setVisible(showing);
    for (QToolButton* b : cmdEncrypt_) {
        b->setEnabled(showing);
        b->show();
    }
    QRect r = rtfDisplay_->geometry();
    r.setHeight(Twips(showing ? kDisplayShort : kDisplayTall));
    rtfDisplay_->setGeometry(r);
    if (showing) txtKeyInput_->setFocus(Qt::OtherFocusReason);
}

// Works on the display in place: its text is replaced by the result, ready for saving, printing or
// the opposite button.
void MainWorksheet::runCipher(bool encipher) {
    const QByteArray key = txtKeyInput_->text().toLatin1();
    const QByteArray text = rtfDisplay_->toPlainText().toLatin1();
    // The views point into key and text, so both arrays must stay alive and unchanged until the
    // cipher returns.
    const std::string_view keyView(key.constData(), key.size());
    const std::string_view textView(text.constData(), text.size());
    const std::string result = encipher ? Encipher(textView, keyView) : Decipher(textView, keyView);
    // Latin-1 has one character for each byte value, so every byte of the result becomes exactly
    // one character.
    rtfDisplay_->setPlainText(
        QString::fromLatin1(result.data(), static_cast<qsizetype>(result.size())));
}

void MainWorksheet::print() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    const bool hasSelection = rtfDisplay_->textCursor().hasSelection();
    dialog.setOption(QAbstractPrintDialog::PrintSelection, hasSelection);
    // Starts the dialog on the selection when there is one. The user may change that, so the range
    // is checked again once the dialog is accepted.
    printer.setPrintRange(hasSelection ? QPrinter::Selection : QPrinter::AllPages);
    if (dialog.exec() != QDialog::Accepted) return;

    QString text = rtfDisplay_->toPlainText();
    if (hasSelection && printer.printRange() == QPrinter::Selection) {
        text = rtfDisplay_->textCursor().selectedText();
        // A text cursor returns line breaks as paragraph separator characters; they become
        // newlines so that the selection has the same form as the whole text.
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    }
    QTextDocument document;
    document.setDefaultFont(rtfDisplay_->font());
    document.setPlainText(text);
    document.print(&printer);
}

// Drops the results and the stub shown but keeps the entries, while emptyBoxes() empties the entry
// boxes and leaves the record alone.
void MainWorksheet::clear() {
    ClearResults(session_.record());
    rtfDisplay_->clear();
}

void MainWorksheet::exit() {
    emit exitRequested();
    // With a parent, closing is left to whoever handles the signal; a worksheet that is its own
    // window closes itself.
    if (parentWidget() == nullptr) close();
}

void MainWorksheet::emptyBoxes() {
    for (EntryBox* b : {txtIncome_, txtHours_, txt401k_, txtPreTax_, txtPreFICA_})
        b->setEntry(QString());
    rtfDisplay_->clear();
}

// Goes through the button's own click, so a disabled button does nothing, such as Calculate after
// a file was opened. Indexes outside 0 to 5 are ignored.
void MainWorksheet::pressToolBar(int index) {
    if (index >= 0 && index < 6) cmdToolBar_[index]->click();
}

// Page 0 is local tax and any other value the raise page. The session is asked for the dialog each
// time, so no pointer to it is kept here.
void MainWorksheet::openLocalTaxDialog(int page) {
    LocalTaxRaiseDialog* dialog = session_.localTaxDialog(this);
    if (page == 0)
        dialog->showLocalTaxPage();
    else
        dialog->showRaisePage();
}

}  // namespace qm::ui
