/*
 * Builds the multiple check screen from constexpr tables of control rows, then turns the entered
 * checks into one total. The constructor lays out the rows, finds its controls again by object
 * name and wires up the buttons and the heading highlight. Calculate gathers each box with its row
 * of options and hands them to MultiCheckTotal; a good result goes into the session record and the
 * total box, a bad one raises a message. The button back to the main worksheet then emits the
 * total from the session record, not the text on screen, so the record is what links the two
 * steps.
 */
#include "ui/screens/multi_check.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "core/currency.h"
#include "ui/shell/session.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/money_edit.h"
#include "ui/widgets/screen_builder.h"

namespace qm::ui {

namespace {

const QColor kHeadingHover(128, 128, 255);

using K = ControlKind;

constexpr std::size_t kChecks = kCheckCount;
// One option per column heading, ids as CheckFrequency.
constexpr std::size_t kPeriods = kCheckFrequencyCount;

// The column headings and, below each, one option per check.
constexpr ControlRow kHeadings[] = {
    {.name = "lblMulti",
     .kind = K::kLabel,
     .place = {240, 120},
     .caption = "Multiple Check Worksheet"},
    {.name = "lblMultiInstruct",
     .kind = K::kLabel,
     .place = {240, 540, 6900, 1140},
     .caption =
         "Enter the amount of each check you will receive and select a period for that check, "
         "i.e., "
         "weekly, monthly, etc.  Enter up to four checks.   The periods do not have to be the "
         "same, "
         "you can have one check for each period if needed. When you have entered the amounts you "
         "want to calculate, press the calculate button.  NOTE: The \"Calculated Total\" is not "
         "the "
         "sum of the numbers, but rather a number calculated from the frequency of the check.",
     .flags = kWordWrap},
    {.name = "lblMultiWeekly",
     .kind = K::kLabel,
     .place = {2280, 1800, 1000, 240},
     .caption = "Weekly",
     .flags = kAlignCentre},
    {.name = "lblMultiETW",
     .kind = K::kLabel,
     .place = {3380, 1800, 1200, 240},
     .caption = "Every 2 Weeks",
     .flags = kAlignCentre},
    {.name = "lblMulti2aMon",
     .kind = K::kLabel,
     .place = {4580, 1800, 1200, 240},
     .caption = "Twice A Month",
     .flags = kAlignCentre},
    {.name = "lblMultimonthly",
     .kind = K::kLabel,
     .place = {5780, 1800, 1000, 240},
     .caption = "Monthly",
     .flags = kAlignCentre},
};

// The option columns, left to right: names (one per check), place in the check's panel, hint.
struct PeriodColumn {
    Numbered<kChecks> names;
    // Measured from the panel's left edge, not the screen's: the panel starts at 2280, so 400 puts
    // the first option at 2680, under the Weekly heading that spans 2280 to 3280.
    int left;
    const char* hint;
};
// The order matters in two places: a column's index here also picks its heading in headings_, and
// the options' group ids are read back as CheckFrequency values. Moving a column means moving its
// heading and keeping to the enum's order.
constexpr PeriodColumn kPeriodColumns[kPeriods] = {
    {Numbered<kChecks>("optSelectWeek_#"), 400, "Weekly"},
    {Numbered<kChecks>("optSelectETW_#"), 1600, "Every 2 Weeks"},
    {Numbered<kChecks>("optSelectTAW_#"), 2800, "Twice A Month"},
    {Numbered<kChecks>("optSelectMonthly_#"), 3900, "Monthly"},
};

constexpr Numbered<kChecks> kCheckLabels("lblCheck_#");
// The ampersand makes the character after it the label's shortcut key, which moves the focus to
// the label's buddy, the check's box.
constexpr Numbered<kChecks> kCheckLabelCaptions("Check &#:", 1);
constexpr Numbered<kChecks> kCheckBoxes("txtCheck#", 1);
constexpr Numbered<kChecks> kCheckCaptions("Check #", 1);
constexpr Numbered<kChecks> kCheckHints("Enter the amount of check #.", 1);
constexpr Numbered<kChecks> kCheckPanels("pnlMultiHoldCk_#");
constexpr Numbered<kChecks> kCheckGroups("check#");
constexpr int kFirstCheckTop = 2100;
// Distance from one check's row to the next. The fourth check has its top at 2100 + 3 * 420 = 3360
// and its panel ends at 3330 + 345 = 3675, which leaves room above the buttons at 3960.
constexpr int kCheckPitch = 420;

// Rows in reading order: each check's box, then its row of frequency options in a panel of its
// own (one row is one choice), so Tab goes box, options, next box.
constexpr std::array<ControlRow, kChecks*(3 + kPeriods)> CheckRows() {
    // Three rows for the label, box and panel, plus one for each period: four checks with four
    // periods give 4 * (3 + 4) = 28. A row added to the loop needs the 3 raised too; since the
    // table is evaluated at compile time, writing past its end fails the build.
    std::array<ControlRow, kChecks*(3 + kPeriods)> rows{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < kChecks; ++i) {
        const int top = kFirstCheckTop + static_cast<int>(i) * kCheckPitch;
        // The caption ends before its box, right-aligned, in whatever font it is shown.
        rows[at++] = {.name = kCheckLabels[i],
                      .kind = K::kLabel,
                      .place = {60, top + 30, 840, 240},
                      .caption = kCheckLabelCaptions[i],
                      .buddy = kCheckBoxes[i],
                      .flags = kAlignRight};
        rows[at++] = {.name = kCheckBoxes[i],
                      .kind = K::kMoneyBox,
                      .place = {960, top, 1200, 285},
                      .caption = kCheckCaptions[i],
                      .hint = kCheckHints[i]};
        rows[at++] = {.name = kCheckPanels[i],
                      .kind = K::kPanel,
                      .place = {2280, top - 30, 4500, 345},
                      .caption = kCheckCaptions[i]};
        // Each option names its own check's panel and group, so choosing a period for one check
        // leaves the other checks' choices alone.
        for (const PeriodColumn& column : kPeriodColumns)
            rows[at++] = {.name = column.names[i],
                          .kind = K::kOption,
                          .place = {column.left, 45, 255, 255},
                          .hint = column.hint,
                          .parent = kCheckPanels[i],
                          .group = kCheckGroups[i]};
    }
    return rows;
}

constexpr ControlRow kCommands[] = {
    {.name = "cmdCalc",
     .kind = K::kButton,
     .place = {960, 3960, 1200, 360},
     .caption = "&Calculate",
     .hint = "Calculate"},
    {.name = "Label4",
     .kind = K::kLabel,
     .place = {2400, 4020},
     .caption = "Calculated &Total:",
     .buddy = "lblMultiTotal"},
    {.name = "lblMultiTotal",
     .kind = K::kResult,
     .place = {3780, 3990, 1500, 285},
     .caption = "Calculated Total",
     .flags = kAlignRight},
    {.name = "cmdGoBack",
     .kind = K::kButton,
     .place = {5400, 3960, 1980, 360},
     .caption = "&Go To Main Worksheet",
     .hint = "Go To Main Worksheet"},
};

constexpr auto kControls =
    JoinRows(std::to_array(kHeadings), CheckRows(), std::to_array(kCommands));

}  // namespace

MultiCheckWorksheet::MultiCheckWorksheet(Session& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("frmMultiCheck"));
    setWindowTitle(tr("Multiple Check Worksheet"));
    setFont(ScreenFont(8.25));

    // Labels start in kDialogText, the same colour eventFilter puts back when the pointer leaves
    // an option.
    const ScreenControls c = BuildScreen(this, kControls, {.labelText = kDialogText});
    QLabel* title = c.get<QLabel>(QStringLiteral("lblMulti"));
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    title->setFont(big);
    // The label was sized for the smaller font, so it has to grow after the new one is set or the
    // title could be cut off.
    title->adjustSize();

    // Same order as kPeriodColumns, because the headingColumn property set below is an index into
    // this array.
    headings_ = {c.get<QLabel>(QStringLiteral("lblMultiWeekly")),
                 c.get<QLabel>(QStringLiteral("lblMultiETW")),
                 c.get<QLabel>(QStringLiteral("lblMulti2aMon")),
                 c.get<QLabel>(QStringLiteral("lblMultimonthly"))};
    for (int check = 0; check < kCheckCount; ++check) {
        const auto i = static_cast<std::size_t>(check);
        txtCheck_[i] = c.get<EntryBox>(QString::fromLatin1(kCheckBoxes[i]));
        frequency_[i] = c.group(QString::fromLatin1(kCheckGroups[i]));
        for (std::size_t column = 0; column < kPeriods; ++column) {
            QWidget* option = c.widget(QString::fromLatin1(kPeriodColumns[column].names[i]));
            // The column heading names the option: light it while the pointer is on the option.
            option->setProperty("headingColumn", static_cast<int>(column));
            option->installEventFilter(this);
        }
    }
    lblMultiTotal_ = c.get<QLineEdit>(QStringLiteral("lblMultiTotal"));
    connect(c.get<QPushButton>(QStringLiteral("cmdCalc")), &QPushButton::clicked, this,
            &MultiCheckWorksheet::calculate);
    connect(c.get<QPushButton>(QStringLiteral("cmdGoBack")), &QPushButton::clicked, this,
            &MultiCheckWorksheet::goToWorksheet);
    txtCheck_[0]->setFocus();
    // The screen opens with the focus on its first box, not on the screen itself.
    setFocusProxy(txtCheck_[0]);
}

// Lights the heading of the option under the pointer and restores it on leaving. Objects without
// the headingColumn property are ignored.
bool MultiCheckWorksheet::eventFilter(QObject* watched, QEvent* event) {
    const QVariant column = watched->property("headingColumn");
    if (column.isValid() && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        SetTextColour(headings_[static_cast<std::size_t>(column.toInt())],
                      event->type() == QEvent::Enter ? kHeadingHover : kDialogText);
    }
    // The event is passed on, not consumed, so the option still does its own hover drawing.
    return QWidget::eventFilter(watched, event);
}

// Reads the boxes and options as they stand, without judging them; calculate acts on what
// MultiCheckTotal makes of them.
std::array<CheckEntry, kCheckCount> MultiCheckWorksheet::shownChecks() const {
    std::array<CheckEntry, kCheckCount> checks;
    for (std::size_t i = 0; i < checks.size(); ++i) {
        checks[i].amount = ParseMoney(txtCheck_[i]->entry().toStdString());
        const int chosen = frequency_[i]->checkedId();
        // checkedId is -1 when no option in the row is chosen, so the frequency is assigned only
        // for a real choice and a missing one can be told apart from the first period.
        if (chosen >= 0) checks[i].frequency = static_cast<CheckFrequency>(chosen);
    }
    return checks;
}

// Ends in one of three ways: a total, an overflow, or a check with no frequency. Only the first
// changes the record and the total box.
void MultiCheckWorksheet::calculate() {
    const MultiCheckResult result = MultiCheckTotal(shownChecks());
    if (result.total) {
        session_.record().MultiCheckTotal = *result.total;
        lblMultiTotal_->setText(QString::fromStdString(FormatCurrency(*result.total)));
        return;
    }
    // The total stays as it was: leaving a check out silently would give a wrong income.
    auto* box = new QMessageBox(this);
    // show() returns at once, so the box must outlive this function; it is made on the heap and
    // deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("msgMultiCheck"));
    if (result.overflow) {
        box->setIcon(QMessageBox::Warning);
        box->setWindowTitle(tr("Amounts Too Large"));
        box->setText(
            tr("The checks add up to more than the program can count.\n"
               "Recheck your entries and try again."));
    } else {
        box->setIcon(QMessageBox::Question);
        box->setWindowTitle(QStringLiteral("Missed Check Frequency"));
        box->setText(
            QStringLiteral("You didn't select a frequency for one\n"
                           "of the checks.  Recheck your entries\n"
                           "and try again"));
    }
    box->setStandardButtons(QMessageBox::Ok);
    // Has to be set before show() to take effect; it blocks the rest of the program's windows
    // until the user answers.
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}

void MultiCheckWorksheet::goToWorksheet() {
    // A failed Calculate leaves the record alone, so this sends the last total stored there.
    // Amounts edited since then count only after Calculate is pressed again.
    emit monthlyIncomeChosen(
        QString::fromStdString(FormatMoneySetting(session_.record().MultiCheckTotal)));
}

}  // namespace qm::ui
