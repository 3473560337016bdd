/*
 * Works out the checks of a whole year from one check's entries and shows them as a table, totals
 * and a line chart, which can go to a CSV file, a printer or a PDF. The result is held in year_:
 * calculate sets or empties it, showYear and showChart redraw from it, and the output commands do
 * nothing without it. The constructor must build the controls first, because createCommands looks
 * up their buttons and load fills their boxes. Loading does not calculate, so the table stays
 * empty until calculate runs.
 */
#include "ui/screens/year_of_pay.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTableWidget>
#include <algorithm>

#include "calc/local_tax.h"
#include "core/currency.h"
#include "core/text.h"
#include "files/saved_inputs.h"
#include "files/year_inputs.h"
#include "settings/settings_keys.h"
#include "states/state_framework.h"
#include "ui/dialogs/page_output.h"
#include "ui/shell/session.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/engine_text.h"
#include "ui/widgets/money_edit.h"
#include "ui/widgets/screen_builder.h"

namespace qm::ui {

namespace {

using K = ControlKind;
constexpr const char* kStatusHint = "Select the marital status you claim.";
constexpr const char* kFrequencyHint = "Select how often you are paid.";

// The entries, the commands and the year's figures in twips, in keyboard (reading) order; the
// table and the picture share what is left below kTableTop.
constexpr ControlRow kControls[] = {
    // First row: the worksheet's amounts, exemptions and state.
    {.name = "lblIncome",
     .kind = K::kLabel,
     .place = {120, 90},
     .caption = "Income Amount",
     .buddy = "txtIncome"},
    {.name = "txtIncome",
     .kind = K::kMoneyBox,
     .place = {120, 330, 1125, 285},
     .caption = "Income Amount",
     .hint = "The income of each check."},
    {.name = "lbl401k",
     .kind = K::kLabel,
     .place = {1365, 90},
     .caption = "401(k)%",
     .buddy = "txt401k"},
    {.name = "txt401k",
     .kind = K::kNumberBox,
     .place = {1365, 330, 720, 285},
     .caption = "401(k)%",
     .hint = "If you contribute to a 401k, enter the percentage here."},
    {.name = "lblPreTax",
     .kind = K::kLabel,
     .place = {2205, 90},
     .caption = "Pre-Tax",
     .buddy = "txtPreTax"},
    {.name = "txtPreTax",
     .kind = K::kMoneyBox,
     .place = {2205, 330, 855, 285},
     .caption = "Pre-Tax",
     .hint = "Enter an amount that is not taxed."},
    {.name = "lblPreFICA",
     .kind = K::kLabel,
     .place = {3180, 90},
     .caption = "Pre-FICA",
     .buddy = "txtPreFICA"},
    {.name = "txtPreFICA",
     .kind = K::kMoneyBox,
     .place = {3180, 330, 855, 285},
     .caption = "Pre-FICA",
     .hint = "Enter an amount for which FICA is not paid."},
    {.name = "lblExemp",
     .kind = K::kLabel,
     .place = {4155, 90},
     .caption = "Exemptions",
     .buddy = "cboExemptions"},
    {.name = "cboExemptions",
     .kind = K::kEditableList,
     .place = {4155, 315, 705, 315},
     .caption = "Exemptions",
     .hint = "Select the number of exemptions or dependents you claim."},
    {.name = "lblStateTax",
     .kind = K::kLabel,
     .place = {5070, 90},
     .caption = "State Tax",
     .buddy = "cboState"},
    {.name = "cboState",
     .kind = K::kList,
     .place = {5070, 315, 1755, 315},
     .caption = "State Tax",
     .hint = "Select the state to which you pay income tax."},
    // Status and frequency.
    {.name = "optStatus_0",
     .kind = K::kOption,
     .place = {120, 720, 1000, 255},
     .caption = "Married",
     .hint = kStatusHint,
     .group = "status"},
    {.name = "optStatus_1",
     .kind = K::kOption,
     .place = {1200, 720, 900, 255},
     .caption = "Single",
     .hint = kStatusHint,
     .group = "status"},
    {.name = "optStatus_2",
     .kind = K::kOption,
     .place = {2180, 720, 2400, 255},
     .caption = "Married Claiming Single",
     .hint = kStatusHint,
     .group = "status"},
    {.name = "optFrequency_0",
     .kind = K::kOption,
     .place = {120, 1020, 1000, 255},
     .caption = "Weekly",
     .hint = kFrequencyHint,
     .group = "frequency"},
    {.name = "optFrequency_1",
     .kind = K::kOption,
     .place = {1200, 1020, 1500, 255},
     .caption = "Twice A Month",
     .hint = kFrequencyHint,
     .group = "frequency"},
    {.name = "optFrequency_2",
     .kind = K::kOption,
     .place = {2780, 1020, 1700, 255},
     .caption = "Every Two Weeks",
     .hint = kFrequencyHint,
     .group = "frequency"},
    {.name = "optFrequency_3",
     .kind = K::kOption,
     .place = {4560, 1020, 1000, 255},
     .caption = "Monthly",
     .hint = kFrequencyHint,
     .group = "frequency"},
    // The year's own entries and Calculate.
    {.name = "lblYtdWages",
     .kind = K::kLabel,
     .place = {120, 1350},
     .caption = "Wages so far this year",
     .buddy = "txtYtdWages"},
    {.name = "txtYtdWages",
     .kind = K::kMoneyBox,
     .place = {120, 1590, 1500, 285},
     .caption = "Wages so far this year",
     .hint = "Social security wages paid earlier in 1998, before the first of these checks."},
    {.name = "lblExtraFederal",
     .kind = K::kLabel,
     .place = {1860, 1350},
     .caption = "Extra federal withholding per check",
     .buddy = "txtExtraFederal"},
    {.name = "txtExtraFederal",
     .kind = K::kMoneyBox,
     .place = {1860, 1590, 1380, 285},
     .caption = "Extra federal withholding per check",
     .hint = "An additional amount withheld from each check (line 6 of Form W-4)."},
    {.name = "cmdCalculate",
     .kind = K::kButton,
     .place = {3360, 1590, 1200, 285},
     .caption = "&Calculate",
     .hint = "Work out the year's checks (F9)."},
    // The year's figures, each caption before its figure.
    {.name = "lblYearGross",
     .kind = K::kLabel,
     .place = {120, 2010},
     .caption = "Year's gross pay",
     .buddy = "txtYearGross"},
    {.name = "txtYearGross",
     .kind = K::kResult,
     .place = {1860, 1980, 1380, 285},
     .caption = "Year's gross pay",
     .flags = kAlignRight},
    {.name = "lblYearNet",
     .kind = K::kLabel,
     .place = {3360, 2010},
     .caption = "Year's take-home pay",
     .buddy = "txtYearNet"},
    {.name = "txtYearNet",
     .kind = K::kResult,
     .place = {5160, 1980, 1380, 285},
     .caption = "Year's take-home pay",
     .flags = kAlignRight},
    {.name = "lblYearSocialSecurity",
     .kind = K::kLabel,
     .place = {120, 2370},
     .caption = "Year's social security",
     .buddy = "txtYearSocialSecurity"},
    {.name = "txtYearSocialSecurity",
     .kind = K::kResult,
     .place = {1860, 2340, 1380, 285},
     .caption = "Year's social security",
     .flags = kAlignRight},
    {.name = "lblBaseReached",
     .kind = K::kLabel,
     .place = {3360, 2370},
     .caption = "Social security stops",
     .buddy = "txtBaseReached"},
    {.name = "txtBaseReached",
     .kind = K::kResult,
     .place = {5160, 2340, 2160, 285},
     .caption = "Social security stops"},
    // The table's commands.
    {.name = "cmdExportCsv",
     .kind = K::kButton,
     .place = {120, 2760, 1560, 285},
     .caption = "&Export CSV...",
     .hint = "Save the table as a comma-separated file."},
    {.name = "cmdPrint",
     .kind = K::kButton,
     .place = {1800, 2760, 1200, 285},
     .caption = "&Print...",
     .hint = "Print the table and picture."},
    {.name = "cmdSaveAsPdf",
     .kind = K::kButton,
     .place = {3120, 2760, 1680, 285},
     .caption = "Save as P&DF...",
     .hint = "Save the table and picture as a PDF file."},
};

// The year's last check, and where social security stops as the year's figure says it.
constexpr int kMostChecks = 52;
// baseReachedIn is a check number or one of two marker values, so the markers are tested first and
// cannot be printed as a number. A value of 40 with 52 checks reads "in check 40 of 52".
// buildControls also calls this with sample values to find the widest text.
QString BaseReachedText(int baseReachedIn, int checks) {
    if (baseReachedIn == kBaseReachedBefore) return YearOfPayScreen::tr("before the first check");
    if (baseReachedIn == kBaseNeverReached)
        return YearOfPayScreen::tr("never: the base is not reached");
    return YearOfPayScreen::tr("in check %1 of %2").arg(baseReachedIn).arg(checks);
}

// The row of command buttons starts at 2760 and is 285 high, so it ends at 3045 and leaves a gap
// of 105 twips above the table.
constexpr int kTableTop = 3150;
constexpr int kMargin = 120;

const QColor kChartText(32, 32, 32);
// Gross pay, taxes, net pay and social security: the picture's lines.
const QColor kLineColours[4] = {QColor(48, 96, 192), QColor(204, 68, 68), QColor(72, 168, 96),
                                QColor(232, 160, 48)};

QString Money(Currency amount) {
    return Q(FormatCurrency(amount));
}

// The table's headings, one for the check number and one for each column of the schedule.
const QStringList& Headings() {
    // The ten headings after "Check" must stand in the order of YearColumns(), because showYear
    // and drawOn put column i of the schedule in table column i + 1. The list is made at the first
    // call and then kept, so the translations are the ones in force at that moment.
    static const QStringList headings{QObject::tr("Check"),
                                      QObject::tr("Gross Pay"),
                                      QObject::tr("Federal Tax"),
                                      QObject::tr("Social Security"),
                                      QObject::tr("Medicare"),
                                      QObject::tr("State Tax"),
                                      QObject::tr("Local Tax"),
                                      QObject::tr("Total Deductions"),
                                      QObject::tr("Check Amount"),
                                      QObject::tr("Gross So Far"),
                                      QObject::tr("Social Security So Far")};
    return headings;
}

// The taxes of a check: federal, social security, Medicare, state and local.
Currency TaxesOf(const YearCheck& check) {
    // The 401(k) and pre-tax amounts are not in this sum, so gross pay less these taxes can be
    // more than the check amount.
    return check.federalTax + check.socialSecurityTax + check.medicareTax + check.stateTax +
           check.localTax;
}

}  // namespace

// Gathers what the year's calculation needs from three places: state figures from the session's
// record, the two conformity choices from the settings, and local tax from the entries of its
// dialog. The caller supplies the boxes, frequency and status. The record is only read here, so
// working out a year leaves it as it was.
ParsedRequest RequestFromSession(Session& session, const WorksheetValues& boxes,
                                 std::int16_t frequency, std::int16_t statusOption) {
    const PayRecord& rec = session.record();
    ParsedRequest r;
    r.frequency = frequency;
    r.statusOption = statusOption;
    r.stateDependents = rec.StateDependents;
    r.statePercent = rec.StatePercent;
    r.stateTable = rec.StateTable;
    r.stateRate = rec.StateRate;
    r.stateSpecialValue = rec.StateSpecialValue;
    r.stateAdditional = rec.StateAdditional;
    // Both choices are read from the settings at each call, so a change there takes effect at the
    // next calculation.
    r.sta401 = session.settings().read(keys::kConformity401k);
    r.staPreTax = session.settings().read(keys::kConformityPreTax);
    // The local tax as Calculate reads the dialog's entries: no wage-base box ticked is none.
    const LocalTaxEntries& entries = session.localTax;
    r.localBase = LocalTaxBaseOfPage(entries.boxes, rec.LocalTaxBase);
    // The percent as typed: the calculation applies the percent rule once, as Calculate does.
    r.localRate = LocalTaxPercentTyped(entries.percent, rec.LocalTaxRate);
    r.worksheet = boxes;
    return r;
}

YearOfPayScreen::YearOfPayScreen(Session& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    buildControls();
    createCommands();
    load();
}

void YearOfPayScreen::buildControls() {
    setObjectName(QStringLiteral("frmYearOfPay"));
    setWindowTitle(tr("Year of Pay"));
    setFont(ScreenFont(8.25));

    const ScreenControls c = BuildScreen(this, kControls);
    txtIncome_ = c.get<EntryBox>("txtIncome");
    txt401k_ = c.get<EntryBox>("txt401k");
    txtPreTax_ = c.get<EntryBox>("txtPreTax");
    txtPreFICA_ = c.get<EntryBox>("txtPreFICA");
    txtYtdWages_ = c.get<EntryBox>("txtYtdWages");
    txtExtraFederal_ = c.get<EntryBox>("txtExtraFederal");
    cboExemptions_ = c.get<QComboBox>("cboExemptions");
    cboState_ = c.get<QComboBox>("cboState");
    optStatus_ = c.array<QRadioButton, 3>("optStatus");
    optFrequency_ = c.array<QRadioButton, 4>("optFrequency");
    txtYearGross_ = c.get<QLineEdit>("txtYearGross");
    txtYearSocialSecurity_ = c.get<QLineEdit>("txtYearSocialSecurity");
    txtYearNet_ = c.get<QLineEdit>("txtYearNet");
    txtBaseReached_ = c.get<QLineEdit>("txtBaseReached");

    // The list offers 0 to 15, but the box can be typed in and takes up to 999. That is why
    // calculate reads the text of this box and not its index.
    cboExemptions_->setValidator(new QIntValidator(0, 999, cboExemptions_));
    for (int i = 0; i <= 15; ++i)
        cboExemptions_->addItem(QString::number(i));
    // The position in this list is the state's code: calculate passes currentIndex as stateCode,
    // and load selects a saved index directly. Sorting or filtering the items here would pick the
    // wrong state. The caption is passed with its length, so it need not end in a null character.
    for (const StateEntry& state : StateList())
        cboState_->addItem(
            QString::fromUtf8(state.caption.data(), static_cast<qsizetype>(state.caption.size())));
    // Each text the boxes may show, whole in the font in use: a five-figure income, the lists'
    // items, where social security stops.
    WidenToShow(txtIncome_, {QStringLiteral("$99,999.99")});
    WidenToShow(cboExemptions_);
    WidenToShow(txtBaseReached_,
                {tr("Press Calculate"), BaseReachedText(kBaseReachedBefore, kMostChecks),
                 BaseReachedText(kBaseNeverReached, kMostChecks),
                 BaseReachedText(kMostChecks, kMostChecks)});
    HoldControls(this);

    grdChecks_ = new QTableWidget(0, static_cast<int>(Headings().size()), this);
    Describe(grdChecks_, QStringLiteral("grdChecks"), tr("Checks of the year"),
             tr("One row for each check of the year and the year's totals."));
    grdChecks_->setHorizontalHeaderLabels(Headings());
    grdChecks_->verticalHeader()->hide();
    grdChecks_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdChecks_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table for the next control and does not step through the cells, which could
    // be several hundred in a weekly year.
    grdChecks_->setTabKeyNavigation(false);
    grdChecks_->setFont(ScreenFont(8));
    // Rows as tall as their text, so that many checks are seen at once.
    grdChecks_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdChecks_->verticalHeader()->setDefaultSectionSize(grdChecks_->fontMetrics().height() + 4);
    // After the table's commands in the keyboard order, before the picture.
    setTabOrder(c.widget("cmdSaveAsPdf"), grdChecks_);
    setFocusProxy(txtIncome_);
}

// Makes one action for each command and ties its button to it, so a click, the shortcut and a
// trigger from elsewhere take the same path and are switched off together. A new command needs a
// row in this table, a button in kControls and a member for its action.
void YearOfPayScreen::createCommands() {
    struct Command {
        QAction* YearOfPayScreen::*member;
        const char* name;
        const char* text;
        QKeySequence shortcut;
        void (YearOfPayScreen::*run)();
        const char* button;
    };
    const Command table[] = {
        {&YearOfPayScreen::actCalculate_, "actCalculate", "Calculate", QKeySequence(Qt::Key_F9),
         &YearOfPayScreen::calculate, "cmdCalculate"},
        {&YearOfPayScreen::actExportCsv_, "actExportCsv", "Export CSV...", QKeySequence(),
         &YearOfPayScreen::exportCsv, "cmdExportCsv"},
        {&YearOfPayScreen::actPrint_, "actPrint", "Print...", QKeySequence::Print,
         &YearOfPayScreen::print, "cmdPrint"},
        {&YearOfPayScreen::actSaveAsPdf_, "actSaveAsPdf", "Save as PDF...", QKeySequence(),
         &YearOfPayScreen::saveAsPdf, "cmdSaveAsPdf"},
    };
    for (const Command& command : table) {
        auto* action = new QAction(tr(command.text), this);
        action->setObjectName(QString::fromLatin1(command.name));
        action->setShortcut(command.shortcut);
        // The shortcut works while the focus is in this screen or one of its children, so F9 and
        // the print key can serve another screen of the same window too.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, command.run);
        addAction(action);
        this->*command.member = action;
        // The button names here must match rows of kControls, as the connections below need a
        // button that exists.
        auto* button = findChild<QPushButton*>(QString::fromLatin1(command.button));
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        // A command without a year to work on is off, and so is its button.
        connect(action, &QAction::changed, button,
                [button, action] { button->setEnabled(action->isEnabled()); });
    }
    // This has to come after the connections above: the changed signal is what carries the off
    // state to the buttons. Calculate stays on, since it needs no year.
    for (QAction* action : {actExportCsv_, actPrint_, actSaveAsPdf_})
        action->setEnabled(false);
}

// Fills the entries from the saved worksheet inputs and the year's own two amounts. Where no
// frequency or filing status was saved, the session's record supplies it.
void YearOfPayScreen::load() {
    const RestoredInputs in = RestoreInputs(session_.settings());
    txtIncome_->setEntry(Q(in.income));
    txt401k_->setEntry(Q(in.rate401k));
    txtPreTax_->setEntry(Q(in.preTax));
    txtPreFICA_->setEntry(Q(in.preFica));
    if (in.stateIndex && *in.stateIndex >= 0 && *in.stateIndex < cboState_->count())
        cboState_->setCurrentIndex(*in.stateIndex);
    // A saved index counts only if the list has such an item. With the items 0 to 15, an index of
    // 15 is used, while 16 or -1 leaves the box as it was.
    if (in.exemptionsIndex && *in.exemptionsIndex >= 0 &&
        *in.exemptionsIndex < cboExemptions_->count())
        cboExemptions_->setCurrentIndex(*in.exemptionsIndex);
    // A bonus has no year: the last frequency when it is a regular one, else weekly.
    const std::int16_t frequency = in.payFrequency.value_or(session_.record().PayFrequency);
    // The frequency number doubles as the index of its button, so the buttons must stay in the
    // order of the frequency constants. The range test also keeps the index inside the array of
    // four.
    optFrequency_[frequency >= kWeekly && frequency <= kMonthly ? frequency : kWeekly]->setChecked(
        true);
    const std::int16_t status = in.filingStatus.value_or(session_.record().FilingStatus);
    // A status of 0 selects Married and other numbers select Single, so a saved number cannot
    // index past the buttons.
    optStatus_[status == 0 ? 0 : 1]->setChecked(true);

    const YearInputs year = RestoreYearInputs(session_.settings());
    txtYtdWages_->setEntry(Q(FormatMoneySetting(year.ytdWages)));
    txtExtraFederal_->setEntry(Q(FormatMoneySetting(year.extraFederal)));
    txtYearGross_->clear();
    txtBaseReached_->setText(tr("Press Calculate"));
}

// The amount goes through the box, so it is shown to the user and calculate gives it the same
// range test and saves it like a typed one.
void YearOfPayScreen::useExtraFederal(Currency amount) {
    txtExtraFederal_->setEntry(Q(FormatMoneySetting(amount)));
    calculate();
}

// Checks the year's two amounts, works out the year, saves those amounts and redraws. An amount
// out of range ends it early with the previous year still on the screen, whereas a failed
// calculation empties year_ and with it the table, totals and chart.
void YearOfPayScreen::calculate() {
    // The year's own amounts must be ones the program keeps.
    const auto ytd = ParseMoney(txtYtdWages_->entry().toStdString());
    const auto extra = ParseMoney(txtExtraFederal_->entry().toStdString());
    const QString title = tr("Year of Pay");
    // The boxes are tested in this order and the first bad one ends the calculation, so the user
    // gets one message and the focus lands on the box it names.
    for (const auto& [amount, box] :
         {std::pair{ytd, txtYtdWages_}, std::pair{extra, txtExtraFederal_}}) {
        // A blank box is let through and counts as $0.00, by way of value_or below. Text that is
        // not blank but cannot be read as money is refused like an amount out of range.
        if (box->entry().trimmed().isEmpty()) continue;
        if (!amount || !YearInputInRange(*amount)) {
            session_.tellUser(this, title,
                              tr("%1 must be an amount from $0.00 to %2.")
                                  .arg(box->accessibleName(), Money(kMostYearInput)));
            box->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    const YearInputs inputs{.ytdWages = ytd.value_or(Currency{}),
                            .extraFederal = extra.value_or(Currency{})};

    WorksheetInputs boxes;
    boxes.income = txtIncome_->entry().toStdString();
    boxes.rate401k = txt401k_->entry().toStdString();
    boxes.preTax = txtPreTax_->entry().toStdString();
    boxes.preFica = txtPreFICA_->entry().toStdString();
    boxes.exemptions = cboExemptions_->currentText().toStdString();
    boxes.stateCode = cboState_->currentIndex();
    WorksheetValues values = ReadBoxes(boxes);
    // WorksheetInputs is filled from the worksheet's boxes alone, so the year's two amounts,
    // already parsed and tested, are added after ReadBoxes.
    values.ytdWages = inputs.ytdWages;
    values.extraFederal = inputs.extraFederal;
    // The option's position becomes the frequency number, the reverse of what load does. Weekly
    // stands if no option is checked.
    std::int16_t frequency = kWeekly;
    for (std::size_t i = 0; i < optFrequency_.size(); ++i)
        if (optFrequency_[i]->isChecked()) frequency = static_cast<std::int16_t>(i);
    std::int16_t status = 0;
    for (std::size_t i = 0; i < optStatus_.size(); ++i)
        if (optStatus_[i]->isChecked()) status = static_cast<std::int16_t>(i);

    // ScheduleYear may return no year at all, which showYear handles by clearing the screen.
    year_ = ScheduleYear(RequestFromSession(session_, values, frequency, status));
    // A year with even one failed step is dropped whole, so the table and the output commands do
    // not work with amounts that are partly wrong.
    if (year_ && year_->failedSteps != 0) {
        year_.reset();
        session_.tellUser(this, title,
                          tr("The amounts are out of range; the year was not worked out."));
    }
    // This line is reached only after both amounts passed the test above, so an amount out of
    // range does not get into the settings. They are saved even when the year itself could not be
    // worked out.
    StoreYearInputs(session_.settings(), inputs);
    showYear();
}

void YearOfPayScreen::showYear() {
    // The table owns its items, and going to 0 rows deletes the old ones along with their marking.
    // The rows below are then filled from nothing.
    grdChecks_->setRowCount(0);
    for (QAction* action : {actExportCsv_, actPrint_, actSaveAsPdf_})
        action->setEnabled(year_.has_value());
    if (!year_) {
        for (QLineEdit* field : {txtYearGross_, txtYearSocialSecurity_, txtYearNet_})
            field->clear();
        txtBaseReached_->clear();
        showChart();
        return;
    }
    const auto& columns = YearColumns();
    // One row more than there are checks, for the totals: 52 weekly checks make 53 rows, with the
    // total in row 52.
    const int rows = static_cast<int>(year_->checks.size()) + 1;
    grdChecks_->setRowCount(rows);
    // Writes one table row. The amounts are read through the member pointers in columns, so the
    // total, which is a YearCheck as well, goes through the same code as a single check.
    const auto fill = [&](int row, const QString& first, const YearCheck& check, bool marked) {
        auto* head = new QTableWidgetItem(first);
        grdChecks_->setItem(row, 0, head);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            auto* item = new QTableWidgetItem(Money(check.*columns[i].amount));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdChecks_->setItem(row, static_cast<int>(i) + 1, item);
        }
        if (!marked) return;
        // The marking needs an item in each cell of the row, because item() returns null for an
        // empty one. That is why it runs after the loop that creates them.
        for (int column = 0; column < grdChecks_->columnCount(); ++column) {
            QTableWidgetItem* item = grdChecks_->item(row, column);
            QFont bold = grdChecks_->font();
            bold.setBold(true);
            item->setFont(bold);
            item->setBackground(QColor(255, 236, 160));
        }
    };
    for (const YearCheck& check : year_->checks) {
        const bool marked = check.number == year_->baseReachedIn;
        // Checks are numbered from 1 and rows from 0, so check 1 goes in row 0. When the base is
        // reached in check 40, row 39 reads "40 (base reached)" and is highlighted.
        fill(check.number - 1,
             marked ? tr("%1 (base reached)").arg(check.number) : QString::number(check.number),
             check, marked);
    }
    fill(rows - 1, tr("Total"), year_->total, true);
    // The widths are taken from the contents, so this has to wait until the last row is in.
    grdChecks_->resizeColumnsToContents();

    txtYearGross_->setText(Money(year_->total.grossPay));
    txtYearSocialSecurity_->setText(Money(year_->total.socialSecurityTax));
    txtYearNet_->setText(Money(year_->total.checkAmount));
    txtBaseReached_->setText(
        BaseReachedText(year_->baseReachedIn, static_cast<int>(year_->checks.size())));
    showChart();
}

// Gives the checked option's caption in lower case for use inside a sentence: "Weekly" becomes
// "weekly", as in "52 weekly checks". The text is empty if no option is checked.
QString YearOfPayScreen::frequencyName() const {
    for (QRadioButton* option : optFrequency_)
        if (option->isChecked()) return option->text().toLower();
    return {};
}

// Replaces the old chart with one drawn from year_, or leaves none when there is no year. chart_
// is set to null right after the delete, so an early return does not leave a pointer to a deleted
// widget.
void YearOfPayScreen::showChart() {
    delete chart_;
    chart_ = nullptr;
    if (!year_) return;
    QStringList names{tr("Gross"), tr("Taxes"), tr("Net"), tr("Soc. sec.")};
    // The four series must keep the order of names and of kLineColours, since a line's name and
    // colour are matched to it by position.
    QList<QList<double>> series(4);
    Currency taxes;
    Currency net;
    // All four lines show running amounts. Gross and social security come already summed in the
    // check, while taxes and net are added up here: three checks of $400 net are drawn at 400, 800
    // and 1200.
    for (const YearCheck& check : year_->checks) {
        taxes += TaxesOf(check);
        net += check.checkAmount;
        series[0] << check.ytdGross.toDouble();
        series[1] << taxes.toDouble();
        series[2] << net.toDouble();
        series[3] << check.ytdSocialSecurityTax.toDouble();
    }
    const QList<QColor> colours(std::begin(kLineColours), std::end(kLineColours));
    chart_ =
        CreateLineChart(this, names, series, colours, kChartText, ScreenFont(7.5), tr("Check"));
    // What the picture shows, as words: the year's totals and where social security stops.
    QString stops;
    if (year_->baseReachedIn == kBaseReachedBefore)
        stops =
            tr("Social security is not taken: the wage base was reached before the first "
               "check.");
    else if (year_->baseReachedIn == kBaseNeverReached)
        stops = tr("Social security is taken from every check: the wage base is not reached.");
    else
        stops = tr("Social security stops in check %1, at %2 for the year.")
                    .arg(year_->baseReachedIn)
                    .arg(Money(year_->total.socialSecurityTax));
    const QString description =
        tr("%1 %2 checks. By the end of the year: gross pay %3, taxes %4, net pay %5. %6")
            .arg(year_->checks.size())
            .arg(frequencyName(), Money(year_->total.grossPay), Money(TaxesOf(year_->total)),
                 Money(year_->total.checkAmount), stops);
    if (chart_ == nullptr) {
        // Without the chart library the figures are still there, in words.
        auto* words = new QLabel(description, this);
        words->setWordWrap(true);
        chart_ = words;
    }
    chart_->setObjectName(QStringLiteral("chtYearOfPay"));
    chart_->setAccessibleName(tr("The year's pay check by check"));
    chart_->setAccessibleDescription(description);
    chart_->setToolTip(description);
    // The chart is a new widget each time, so its place after the table in the keyboard order has
    // to be set again.
    setTabOrder(grdChecks_, chart_);
    placeTableAndChart();
    // A child created while its parent is already visible stays hidden until it is shown. It is
    // placed first, so it appears at its final size.
    chart_->show();
}

void YearOfPayScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeTableAndChart();
}

// Runs at each resize and again when a chart is made, as a new chart has no place of its own yet.
void YearOfPayScreen::placeTableAndChart() {
    // The table on the left, the picture on the right of what is left below the figures.
    // On the grid of the screen's font, as its figures above are.
    const TwipsGrid grid = TwipsGrid::For(font());
    const int top = grid.y(kTableTop);
    // The least height and width keep the table and chart usable in a small window, at the cost of
    // running past its edge.
    const int height = std::max(this->height() - top - grid.y(kMargin), grid.y(1200));
    // The three margins are left, middle and right. In a window 1000 pixels wide with a margin of
    // 8, 976 are shared out: the table takes 488 from 8, and the chart takes 488 from 504 and ends
    // 8 short of the edge. An odd pixel goes to the chart.
    const int width = std::max(this->width() - 3 * grid.x(kMargin), grid.x(2400));
    const int tableWidth = width / 2;
    grdChecks_->setGeometry(grid.x(kMargin), top, tableWidth, height);
    // There is no chart before the first calculation or after a failed one.
    if (chart_ != nullptr)
        chart_->setGeometry(2 * grid.x(kMargin) + tableWidth, top, width - tableWidth, height);
}

void YearOfPayScreen::exportCsv() {
    if (!year_) return;
    const QString title = tr("Export the Year as CSV");
    // The name as the dialog gave it: it adds ".csv" itself before asking whether to replace a
    // file, and adding anything after that would write over a file unasked.
    const QString path = session_.chooseSavePath(this, title, QStringLiteral("CSV (*.csv)"));
    // An empty path means no file was chosen, and nothing is written.
    if (path.isEmpty()) return;
    std::string text;
    // The table is put together in memory first, so the file is written in one go from the
    // complete text.
    AppendYearCsv(text, *year_);
    SaveWholeFileOrTell(this, session_, title, path, text,
                        tr("The table was not saved to %1: %2."));
}

// Draws the title, the table and then the chart on a printer or a PDF alike, and returns false if
// there is no year or the painter cannot start or finish. The device must not have another painter
// active on it.
bool YearOfPayScreen::drawOn(QPagedPaintDevice& device) {
    if (!year_) return false;
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const QRect page = painter.viewport();
    QFont font = ScreenFont(7);
    painter.setFont(font);
    // Measured for the device and not for the screen, as the two can differ greatly in resolution
    // and the widths below are in the device's units.
    const QFontMetrics metrics(font, &device);
    const int line = metrics.lineSpacing();
    const QStringList& headings = Headings();
    // Columns as wide as their widest text, spread over the page.
    QList<int> widths;
    for (const QString& heading : headings)
        widths << metrics.horizontalAdvance(heading);
    // The longest first cell is the marked check number. It is measured with 52, the highest
    // number a weekly year reaches, whether or not this year has a marked check.
    widths[0] = std::max(widths[0], metrics.horizontalAdvance(tr("%1 (base reached)").arg(52)));
    const auto& columns = YearColumns();
    // The total row stands for the widest amount of each column, so the checks themselves are not
    // measured.
    for (std::size_t i = 0; i < columns.size(); ++i)
        widths[static_cast<int>(i) + 1] =
            std::max(widths[static_cast<int>(i) + 1],
                     metrics.horizontalAdvance(Money(year_->total.*columns[i].amount)));
    int total = 0;
    for (const int w : widths)
        total += w;
    // Stretches or shrinks the columns to the page, but by no more than 1.5. On a page 6000 wide,
    // columns of 5000 are spread by 1.2, columns of 3000 by 1.5 and not 2, and columns of 8000
    // shrink to 0.75. The inner max keeps the divisor above 0.
    const double spread = std::min(1.5, static_cast<double>(page.width()) / std::max(total, 1));
    // y is the baseline of the text, so it starts one line down to keep the title from being cut
    // off at the top.
    int y = line;
    QFont bold = font;
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(
        0, y, tr("Year of Pay, 1998: %1 %2 checks").arg(year_->checks.size()).arg(frequencyName()));
    y += 2 * line;
    // Draws one line of cells at y and moves y on, so the calls must come in reading order. A
    // cell's box is one average character narrower than its column, which keeps right-aligned
    // amounts off the next column.
    const auto row = [&](const QStringList& cells) {
        double x = 0;
        for (int i = 0; i < cells.size(); ++i) {
            const int w = static_cast<int>(widths[i] * spread);
            const QRect cell(static_cast<int>(x), y - metrics.ascent(),
                             w - metrics.averageCharWidth(), line);
            painter.drawText(cell, (i == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                             cells[i]);
            x += w;
        }
        y += line;
        // Tested after a row is drawn, so the next one finds room: if y has come too near the
        // bottom, a new page begins and y goes back to its first line.
        if (y > page.height() - line) {
            device.newPage();
            y = line;
        }
    };
    // The headings use the bold font still set from the title; the plain font is set just after
    // them.
    row(headings);
    painter.setFont(font);
    const auto cellsOf = [&](const QString& first, const YearCheck& check) {
        QStringList cells{first};
        for (const YearColumn& column : columns)
            cells << Money(check.*column.amount);
        return cells;
    };
    for (const YearCheck& check : year_->checks) {
        const bool marked = check.number == year_->baseReachedIn;
        // The font is set for each check, so the row after the marked one goes back to plain.
        painter.setFont(marked ? bold : font);
        row(cellsOf(
            marked ? tr("%1 (base reached)").arg(check.number) : QString::number(check.number),
            check));
    }
    painter.setFont(bold);
    row(cellsOf(tr("Total"), year_->total));
    if (chart_ != nullptr) {
        // The picture on a page of its own, scaled to the page's width.
        device.newPage();
        // A chart 500 pixels wide on a page 6000 units wide is drawn 12 times as large. The height
        // grows by the same factor, so the picture keeps its shape.
        const double scale = static_cast<double>(page.width()) / std::max(chart_->width(), 1);
        painter.save();
        painter.scale(scale, scale);
        // DrawChildren without the window background leaves the paper's own colour behind the
        // picture. Where chart_ is the label with the figures in words, it is drawn in the same
        // way.
        chart_->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.restore();
    }
    // Finishing can fail as well as starting, so the result of end() is what the caller is told.
    return painter.end();
}

// Puts the drawing function and the wording for both outputs in one place, so print and saveAsPdf
// cannot drift apart. The function holds this, so the returned object must not be used after the
// screen is gone. The markers %1 and %2 stay in the messages here.
PageOutput YearOfPayScreen::pageOutput() {
    return {.draw = [this](QPagedPaintDevice& device) { return drawOn(device); },
            .printTitle = tr("Print the Year of Pay"),
            .printFailed = tr("The year could not be printed on %1."),
            .pdfTitle = tr("Save the Year as PDF"),
            .documentTitle = tr("Year of Pay"),
            .notDrawn = tr("the year could not be drawn"),
            .notSaved = tr("The year was not saved to %1: %2.")};
}

void YearOfPayScreen::print() {
    // The year is tested before PrintPages is called, so no printing starts when there is nothing
    // to draw.
    if (year_) PrintPages(this, session_, choosePrinter, pageOutput());
}

void YearOfPayScreen::saveAsPdf() {
    if (year_) SavePagesAsPdf(this, session_, pageOutput());
}

}  // namespace qm::ui
