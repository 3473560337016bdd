#include "ui/screens/w4/w4_two_earner.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

#include "ui/dialogs/calendar_popup.h"
#include "ui/screens/w4/w4_certificate.h"
#include "ui/screens/w4/w4_sheet_parts.h"
#include "ui/shell/session.h"
#include "ui/widgets/controls.h"
#include "worksheets/w4_worksheets.h"

namespace qm::ui {

using namespace sheet;

namespace {

using K = ControlKind;

constexpr const char* kTitle = "Two-Earner/Two-Job Worksheet";
constexpr const char* kLine1 =
    "1.  Enter the number from line H (or from line 10 if you used the Deductions and Adjustments "
    "Worksheet)";
constexpr const char* kLine2 =
    "2.  Find the number in Table 1 that applies to the LOWEST paying job and enter it here.";
constexpr const char* kLine3 =
    "3.  If line 1 is GREATER THAN OR EQUAL TO line 2, subtract line 2 from line 1. Enter the "
    "result here (if zero, enter -0-) and on Form W-4, line 5, on page 1. DO NOT use the rest of "
    "this worksheet.";
constexpr const char* kLine4 = "4.  Enter the number from line 2 of this worksheet.";
constexpr const char* kLine5 = "5.  Enter the number from line 1 of this worksheet.";
constexpr const char* kLine6 = "6.  Subtract line 5 from line 4.";
constexpr const char* kLine7 =
    "7.  Find the amount in Table 2 that applies to the HIGHEST paying job and enter it here.";
constexpr const char* kLine8 =
    "8.  Multiply line 7 by line 6 and enter the result here. This is the additional annual "
    "withholding amount needed.";
constexpr const char* kLine9 =
    "9.  Divide line 8 by the number of pay periods remaining in 1998. (For example, divide by 26 "
    "if you are paid every other week and you complete this form in December 1997.) Enter the "
    "result here and on the Form W-4, line 6. This is the additional amount to be withheld from "
    "each paycheck.";
constexpr const char* kPaydays = "Enter number of paydays";

// The part before the underscore is also passed to FinishSheet in the constructor, so a rename has
// to be made in both places.
constexpr const char* kPage1 = "pnl2Workers_0";
constexpr const char* kPage2 = "pnl2Workers_1";

// The names tie these rows to the code below, which fetches the widgets by the same strings. Names
// that end in a number are fetched as arrays too, so their numbers must run from 0 without a gap.
// The caption of a result field repeats its line's full text, although the label beside it already
// shows the text.
constexpr ControlRow kControls[] = {
    // name                  kind           left, top, width, height   caption, hint, buddy, page
    PagePanel(kPage1, "Page 1"),
    PagePanel(kPage2, "Page 2"),

    PageTitle("lblTitle_0", kTitle, kPage1),
    PageNumber("lblPage_0", "Page 1", kPage1),
    {.name = "lblNote_0",
     .kind = K::kLabel,
     .place = {120, 450, 7080, 420},
     .caption =
         "Note: Use this worksheet only if the instructions for line H on the Personal Allowances "
         "Worksheet direct you here.",
     .parent = kPage1,
     .flags = kWrap},
    {.name = "lblLine1",
     .kind = K::kLabel,
     .place = {120, 930, 5760, 420},
     .caption = kLine1,
     .buddy = "lblDedFromG",
     .parent = kPage1,
     .flags = kWrap},
    {.name = "lblDedFromG",
     .kind = K::kResult,
     .place = {6180, 930, 780, 300},
     .caption = kLine1,
     .parent = kPage1},
    {.name = "lblLine2a",
     .kind = K::kLabel,
     .place = {120, 1470, 1680, 240},
     .caption = "2.  Find the number in",
     .buddy = "lbl2WkerT1",
     .parent = kPage1},
    {.name = "cmdTable1Show_0",
     .kind = K::kButton,
     .place = {1800, 1410, 900, 330},
     .caption = "Table 1",
     .hint = "Pick the wages of the lowest paying job in Table 1.",
     .parent = kPage1},
    {.name = "lblLine2b",
     .kind = K::kLabel,
     .place = {2760, 1470, 3300, 420},
     .caption = "that applies to the LOWEST paying job and enter it here.",
     .parent = kPage1,
     .flags = kWrap},
    {.name = "lbl2WkerT1",
     .kind = K::kResult,
     .place = {6180, 1410, 780, 300},
     .caption = kLine2,
     .parent = kPage1},
    {.name = "lblLine3",
     .kind = K::kLabel,
     .place = {120, 1950, 5760, 840},
     .caption = kLine3,
     .buddy = "lbl2Wker3",
     .parent = kPage1,
     .flags = kWrap},
    {.name = "lbl2Wker3",
     .kind = K::kResult,
     .place = {6180, 1950, 780, 300},
     .caption = kLine3,
     .parent = kPage1},
    {.name = "lblNote_1",
     .kind = K::kLabel,
     .place = {120, 2880, 7080, 630},
     .caption =
         "Note: If line 1 is LESS THAN line 2, enter -0- on form W-4, line 5. complete lines 4-9 "
         "to "
         "calculate the additional withholding amount necessary to avoid a year end tax bill.",
     .parent = kPage1,
     .flags = kWrap},
    PageButton("cmdW4Back_0", {6690, 4320, 510, 510}, "Next Page", kPage1),

    PageTitle("lblTitle_1", kTitle, kPage2),
    PageNumber("lblPage_1", "Page 2", kPage2),
    {.name = "lblLine4",
     .kind = K::kLabel,
     .place = {120, 480, 5700, 240},
     .caption = kLine4,
     .buddy = "lbl2WkerResult4",
     .parent = kPage2},
    {.name = "lbl2WkerResult4",
     .kind = K::kResult,
     .place = {6180, 450, 780, 300},
     .caption = kLine4,
     .parent = kPage2},
    {.name = "lblLine5",
     .kind = K::kLabel,
     .place = {120, 810, 5700, 240},
     .caption = kLine5,
     .buddy = "lbl2WkerResult5",
     .parent = kPage2},
    {.name = "lbl2WkerResult5",
     .kind = K::kResult,
     .place = {6180, 780, 780, 300},
     .caption = kLine5,
     .parent = kPage2},
    {.name = "lblLine6",
     .kind = K::kLabel,
     .place = {120, 1140, 5700, 240},
     .caption = kLine6,
     .buddy = "lbl2WkerResult6",
     .parent = kPage2},
    {.name = "lbl2WkerResult6",
     .kind = K::kResult,
     .place = {6180, 1110, 780, 300},
     .caption = kLine6,
     .parent = kPage2},
    {.name = "lblLine7a",
     .kind = K::kLabel,
     .place = {120, 1500, 1680, 240},
     .caption = "7.  Find the amount in",
     .buddy = "lblTable2",
     .parent = kPage2},
    {.name = "cmdTable1Show_1",
     .kind = K::kButton,
     .place = {1800, 1440, 900, 330},
     .caption = "Table 2",
     .hint = "Pick the wages of the highest paying job in Table 2.",
     .parent = kPage2},
    {.name = "lblLine7b",
     .kind = K::kLabel,
     .place = {2760, 1500, 3120, 420},
     .caption = "that applies to the HIGHEST paying job and enter it here.",
     .parent = kPage2,
     .flags = kWrap},
    {.name = "lblTable2",
     .kind = K::kResult,
     .place = {5940, 1440, 1260, 300},
     .caption = kLine7,
     .parent = kPage2},
    {.name = "lblLine8",
     .kind = K::kLabel,
     .place = {120, 1980, 5700, 420},
     .caption = kLine8,
     .buddy = "lblMultiply8",
     .parent = kPage2,
     .flags = kWrap},
    {.name = "lblMultiply8",
     .kind = K::kResult,
     .place = {5940, 1980, 1260, 300},
     .caption = kLine8,
     .parent = kPage2},
    {.name = "lblLine9",
     .kind = K::kLabel,
     .place = {120, 2460, 5700, 1050},
     .caption = kLine9,
     .buddy = "lblDollarAmt",
     .parent = kPage2,
     .flags = kWrap},
    {.name = "lblDollarAmt",
     .kind = K::kResult,
     .place = {5940, 2460, 1260, 300},
     .caption = kLine9,
     .parent = kPage2},
    {.name = "lblNoPaydays",
     .kind = K::kLabel,
     .place = {3600, 3630, 2220, 240},
     .caption = kPaydays,
     .buddy = "txtNumPayDays",
     .parent = kPage2,
     .flags = kAlignRight},
    {.name = "txtNumPayDays",
     .kind = K::kTextBox,
     .place = {5940, 3600, 780, 300},
     .caption = kPaydays,
     .hint = "Enter the number of paydays left in the year, 1 to 366.",
     .parent = kPage2},
    PageButton("cmdW4Back_1", {120, 4320, 510, 510}, "Previous Page", kPage2),
    PageButton("cmdW4Back_2", {720, 4320, 510, 510}, "Calendar", kPage2,
               "Open a calendar to count the paydays left in the year."),
    PageButton("cmdPersWrkCalc_0", {6090, 4320, 510, 510}, "Calculate", kPage2),
    PageButton("cmdPersWrkCalc_1", {6690, 4320, 510, 510}, "Form W4", kPage2),
};

}  // namespace

TwoEarnerSheet::TwoEarnerSheet(Session& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    StartSheet(this, "frm2Workers", tr(kTitle));
    // The lookups in the rest of the constructor and in the other methods go through c_, so it has
    // to be filled before any of them.
    c_ = BuildScreen(this, kControls, {.labelText = kDarkGrey});
    pages_ = FinishSheet(this, c_, kControls, QStringLiteral("pnl2Workers"),
                         {"lblTitle_0", "lblTitle_1"});
    // The limits come from the worksheet constants, while the field's hint spells them out as 1 to
    // 366; a change to one needs a change to the other.
    AcceptCounts(c_.get<QLineEdit>("txtNumPayDays"), w4::kMinPaydays, w4::kMaxPaydays);

    auto* hover = new HoverColours(kHoverBlue, kDarkGrey, false, this);
    for (QToolButton* b : c_.array<QToolButton, 3>("cmdW4Back"))
        hover->watch(b);
    const auto tables = c_.array<QPushButton, 2>("cmdTable1Show");
    // The buttons count from 0 and the tables from 1: cmdTable1Show_0 opens Table 1 and
    // cmdTable1Show_1 opens Table 2.
    for (int i = 0; i < 2; ++i)
        connect(tables[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { openTable(i + 1); });
    connect(c_.get<QToolButton>("cmdW4Back_0"), &QToolButton::clicked, this,
            &TwoEarnerSheet::nextPage);
    connect(c_.get<QToolButton>("cmdW4Back_1"), &QToolButton::clicked, this,
            &TwoEarnerSheet::previousPage);
    connect(c_.get<QToolButton>("cmdW4Back_2"), &QToolButton::clicked, this, [this] {
        fillBlankLines4And5();
        CalendarPopup::open(window());
    });
    connect(c_.get<QToolButton>("cmdPersWrkCalc_0"), &QToolButton::clicked, this,
            &TwoEarnerSheet::calculate);
    connect(c_.get<QToolButton>("cmdPersWrkCalc_1"), &QToolButton::clicked, this,
            &TwoEarnerSheet::formW4);

    ShowCount(c_.widget("lblDedFromG"), session_.record().W4Allowances);
    ShowCount(c_.widget("lbl2WkerT1"), 0);
    // Line 3 never shows a number below 0.
    auto* line3 = c_.get<QLineEdit>("lbl2Wker3");
    connect(line3, &QLineEdit::textChanged, this, [line3](const QString& text) {
        if (text.toInt() < 0) line3->setText(QStringLiteral("0"));
    });
    setFocusProxy(c_.widget("cmdTable1Show_0"));
}

// The table number goes into the record because the picked signal carries a row alone, and
// tablePicked looks there to learn which table the row belongs to. One window serves both tables.
// It deletes itself on closing, which makes the QPointer null, and the next call then builds a new
// one.
void TwoEarnerSheet::openTable(int table) {
    session_.record().W4TableChoice = static_cast<std::int16_t>(table);
    if (!tableWindow_) {
        tableWindow_ = new W4TableWindow(table, this);
        connect(tableWindow_, &W4TableWindow::picked, this, &TwoEarnerSheet::tablePicked);
        tableWindow_->move(175, 175);
    } else if (tableWindow_->table() != table) {
        // The rows in view are the rows a pick is read from.
        tableWindow_->showTable(table);
    }
    BringForward(tableWindow_);
}

void TwoEarnerSheet::tablePicked(int row) {
    PayRecord& record = session_.record();
    if (record.W4TableChoice == 1) {
        const w4::TableOnePick pick =
            w4::PickTableOne(static_cast<std::int16_t>(CountIn(c_.widget("lblDedFromG"))),
                             static_cast<std::int16_t>(row));
        ShowCount(c_.widget("lbl2WkerT1"), pick.line2);
        ShowCount(c_.widget("lbl2Wker3"), pick.line3);
        ShowCount(c_.widget("lbl2WkerResult4"), pick.line4);
        c_.widget("cmdW4Back_0")->setEnabled(pick.nextPageEnabled);
        record.TwoJobLine3 = pick.line3;
        record.W4Allowances = record.TwoJobLine3;
        tableOnePicked_ = true;
    } else if (row >= 0 && row < static_cast<int>(w4::kTableTwo1998.size())) {
        // The bounds test above guards this index; a row outside Table 2 changes neither the field
        // nor the record. The amount does not depend on the column shown, since both columns of
        // Table 2 share these rows.
        ShowMoney(c_.widget("lblTable2"), w4::kTableTwo1998[static_cast<std::size_t>(row)].amount);
        // TwoJobLine3 is kept in the session's record and may stem from an earlier visit to the
        // worksheet, so the flag goes along to tell whether it was set in this one.
        record.W4Allowances = w4::AllowancesAfterTableTwoPick(record.W4Allowances,
                                                              record.TwoJobLine3, tableOnePicked_);
    }
}

void TwoEarnerSheet::fillBlankLines4And5() {
    for (const char* name : {"lbl2WkerResult4", "lbl2WkerResult5"}) {
        QWidget* field = c_.widget(name);
        if (field->property("text").toString().isEmpty()) ShowCount(field, 0);
    }
}

void TwoEarnerSheet::nextPage() {
    fillBlankLines4And5();
    pages_->setCurrentIndex(1);
    const int line5 = CountIn(c_.widget("lblDedFromG"));
    ShowCount(c_.widget("lbl2WkerResult5"), line5);
    ShowCount(c_.widget("lbl2WkerResult6"),
              w4::TwoJobLine6(static_cast<std::int16_t>(CountIn(c_.widget("lbl2WkerResult4"))),
                              static_cast<std::int16_t>(line5)));
    // The button just pressed is on the page that is now hidden, so the focus moves to the next
    // thing to do on this one.
    c_.widget("cmdTable1Show_1")->setFocus(Qt::OtherFocusReason);
}

void TwoEarnerSheet::previousPage() {
    fillBlankLines4And5();
    pages_->setCurrentIndex(0);
    c_.get<QLineEdit>("lbl2WkerResult4")->setText(c_.get<QLineEdit>("lbl2WkerT1")->text());
    c_.widget("cmdTable1Show_0")->setFocus(Qt::OtherFocusReason);
}

void TwoEarnerSheet::fillBlankLines6And7() {
    QWidget* line6 = c_.widget("lbl2WkerResult6");
    if (line6->property("text").toString().isEmpty()) ShowCount(line6, 0);
    QWidget* line7 = c_.widget("lblTable2");
    if (line7->property("text").toString().isEmpty()) ShowMoney(line7, Currency{});
}

void TwoEarnerSheet::calculate() {
    fillBlankLines6And7();
    const auto line6 = static_cast<std::int16_t>(CountIn(c_.widget("lbl2WkerResult6")));
    const Currency line8 = w4::TwoJobLine8(line6, MoneyIn(c_.widget("lblTable2")));
    ShowMoney(c_.widget("lblMultiply8"), line8);
    auto* paydays = c_.get<QLineEdit>("txtNumPayDays");
    if (paydays->text().isEmpty()) paydays->setText(QStringLiteral("1"));
    PayRecord& record = session_.record();
    // When TwoJobLine9 gives no amount, the record keeps the one it had. The field below is filled
    // from the record, so it shows what formW4 would hand on.
    if (const auto line9 = w4::TwoJobLine9(line8, CountIn(paydays, 1)))
        record.W4AdditionalAmount = *line9;
    ShowMoney(c_.widget("lblDollarAmt"), record.W4AdditionalAmount);
}

// Hands on the allowances and the additional amount as the record holds them, not as the fields
// read. It does not calculate, so the additional amount is the one left by the last press of
// Calculate or already in the record.
void TwoEarnerSheet::formW4() {
    fillBlankLines6And7();
    const PayRecord& record = session_.record();
    // window() returns the sheet itself when the sheet is a window of its own. The sheet closes a
    // few lines further on, so in that case the certificate gets no host.
    QWidget* host = window() != this ? window() : nullptr;
    W4Certificate* certificate = W4Certificate::open(session_, host);
    certificate->setAllowances(record.W4Allowances);
    certificate->setAdditionalAmount(record.W4AdditionalAmount);
    // The worksheet is done with; the certificate takes its place.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace qm::ui
