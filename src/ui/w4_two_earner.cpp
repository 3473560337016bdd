#include "ui/w4_two_earner.h"

#include <QMdiSubWindow>
#include <QPushButton>
#include <QStackedWidget>

#include "ui/calendar_popup.h"
#include "ui/controls.h"
#include "ui/session.h"
#include "ui/w4_certificate.h"
#include "ui/w4_table_window.h"
#include "worksheets/w4_worksheets.h"

namespace qm::ui {

using namespace sheet;
using namespace qm::w4;

namespace {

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

}  // namespace

TwoEarnerSheet::TwoEarnerSheet(Session& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("frm2Workers"));
    setWindowTitle(tr(kTitle));
    setAccessibleName(windowTitle());
    // Set before the pages are built, because Build measures button captions with the font they
    // inherit from here.
    setFont(ScreenFont(8.25));
    QWidget* page1 = nullptr;
    QWidget* page2 = nullptr;
    pages_ = MakePages(this, QStringLiteral("pnl2Workers"), page1, page2);
    buildPage1(page1);
    buildPage2(page2);

    auto* hover = new HoverColours(kHoverBlue, kDarkGrey, false, this);
    for (int i = 0; i < 3; ++i)
        hover->watch(c_.get<QPushButton>(QStringLiteral("cmdW4Back_%1").arg(i)));
    // Button 0 opens Table 1 and button 1 opens Table 2, hence i + 1.
    for (int i = 0; i < 2; ++i)
        connect(c_.get<QPushButton>(QStringLiteral("cmdTable1Show_%1").arg(i)),
                &QPushButton::clicked, this, [this, i] { openTable(i + 1); });
    connect(c_.get<QPushButton>("cmdW4Back_0"), &QPushButton::clicked, this,
            &TwoEarnerSheet::nextPage);
    connect(c_.get<QPushButton>("cmdW4Back_1"), &QPushButton::clicked, this,
            &TwoEarnerSheet::previousPage);
    connect(c_.get<QPushButton>("cmdW4Back_2"), &QPushButton::clicked, this, [this] {
        fillBlankLines4And5();
        CalendarPopup::open(window());
    });
    connect(c_.get<QPushButton>("cmdPersWrkCalc_0"), &QPushButton::clicked, this,
            &TwoEarnerSheet::calculate);
    connect(c_.get<QPushButton>("cmdPersWrkCalc_1"), &QPushButton::clicked, this,
            &TwoEarnerSheet::formW4);

    c_.get<ResultField>("lblDedFromG")->showCount(session_.record().W4Allowances);
    c_.get<ResultField>("lbl2WkerT1")->setText(QStringLiteral("0"));
    // Line 3 never shows a number below 0.
    auto* line3 = c_.get<ResultField>("lbl2Wker3");
    connect(line3, &QLineEdit::textChanged, this, [line3](const QString& text) {
        if (text.toInt() < 0) line3->setText(QStringLiteral("0"));
    });
    setFocusProxy(c_["cmdTable1Show_0"]);
}

// The names are the keys by which the other methods find the fields, so renaming one here means
// renaming it there. No count range is passed, since this page has no count box.
void TwoEarnerSheet::buildPage1(QWidget* page) {
    Build(page,
          {
              {Kind::kTitle, "lblTitle_0", 120, 60, 5400, 360, kTitle},
              {Kind::kLabel, "lblPage_0", 6300, 90, 900, 240, "Page 1"},
              {Kind::kLabel, "lblNote_0", 120, 450, 7080, 420,
               "Note: Use this worksheet only if the instructions for line H on the Personal "
               "Allowances Worksheet direct you here."},
              {Kind::kLabel, "lblLine1", 120, 930, 5760, 420, kLine1, "", "lblDedFromG"},
              {Kind::kResult, "lblDedFromG", 6180, 930, 780, 300, kLine1},
              {Kind::kLabel, "lblLine2a", 120, 1470, 1680, 240, "2.  Find the number in", "",
               "lbl2WkerT1"},
              {Kind::kButton, "cmdTable1Show_0", 1800, 1410, 900, 330, "Table 1",
               "Pick the wages of the lowest paying job in Table 1."},
              {Kind::kLabel, "lblLine2b", 2760, 1470, 3300, 420,
               "that applies to the LOWEST paying job and enter it here."},
              {Kind::kResult, "lbl2WkerT1", 6180, 1410, 780, 300, kLine2},
              {Kind::kLabel, "lblLine3", 120, 1950, 5760, 840, kLine3, "", "lbl2Wker3"},
              {Kind::kResult, "lbl2Wker3", 6180, 1950, 780, 300, kLine3},
              {Kind::kLabel, "lblNote_1", 120, 2880, 7080, 630,
               "Note: If line 1 is LESS THAN line 2, enter -0- on form W-4, line 5. complete "
               "lines 4-9 to calculate the additional withholding amount necessary to avoid a "
               "year end tax bill."},
              {Kind::kPicture, "cmdW4Back_0", 6690, 4320, 510, 510, "Next Page", "Next Page"},
          },
          c_);
}

// Both pages file their controls in the same c_, so names must differ across the two pages, which
// the _0 and _1 endings ensure. The range at the end applies to txtNumPayDays, the only count box.
void TwoEarnerSheet::buildPage2(QWidget* page) {
    Build(
        page,
        {
            {Kind::kTitle, "lblTitle_1", 120, 60, 5400, 360, kTitle},
            {Kind::kLabel, "lblPage_1", 6300, 90, 900, 240, "Page 2"},
            {Kind::kLabel, "lblLine4", 120, 480, 5700, 240, kLine4, "", "lbl2WkerResult4"},
            {Kind::kResult, "lbl2WkerResult4", 6180, 450, 780, 300, kLine4},
            {Kind::kLabel, "lblLine5", 120, 810, 5700, 240, kLine5, "", "lbl2WkerResult5"},
            {Kind::kResult, "lbl2WkerResult5", 6180, 780, 780, 300, kLine5},
            {Kind::kLabel, "lblLine6", 120, 1140, 5700, 240, kLine6, "", "lbl2WkerResult6"},
            {Kind::kResult, "lbl2WkerResult6", 6180, 1110, 780, 300, kLine6},
            {Kind::kLabel, "lblLine7a", 120, 1500, 1680, 240, "7.  Find the amount in", "",
             "lblTable2"},
            {Kind::kButton, "cmdTable1Show_1", 1800, 1440, 900, 330, "Table 2",
             "Pick the wages of the highest paying job in Table 2."},
            {Kind::kLabel, "lblLine7b", 2760, 1500, 3120, 420,
             "that applies to the HIGHEST paying job and enter it here."},
            {Kind::kResult, "lblTable2", 5940, 1440, 1260, 300, kLine7},
            {Kind::kLabel, "lblLine8", 120, 1980, 5700, 420, kLine8, "", "lblMultiply8"},
            {Kind::kResult, "lblMultiply8", 5940, 1980, 1260, 300, kLine8},
            {Kind::kLabel, "lblLine9", 120, 2460, 5700, 1050, kLine9, "", "lblDollarAmt"},
            {Kind::kResult, "lblDollarAmt", 5940, 2460, 1260, 300, kLine9},
            {Kind::kLabel, "lblNoPaydays", 3600, 3630, 2220, 240, kPaydays, "", "txtNumPayDays"},
            {Kind::kCount, "txtNumPayDays", 5940, 3600, 780, 300, kPaydays,
             "Enter the number of paydays left in the year, 1 to 366."},
            {Kind::kPicture, "cmdW4Back_1", 120, 4320, 510, 510, "Previous Page", "Previous Page"},
            {Kind::kPicture, "cmdW4Back_2", 720, 4320, 510, 510, "Calendar",
             "Open a calendar to count the paydays left in the year."},
            {Kind::kPicture, "cmdPersWrkCalc_0", 6090, 4320, 510, 510, "Calculate", "Calculate"},
            {Kind::kPicture, "cmdPersWrkCalc_1", 6690, 4320, 510, 510, "Form W4", "Form W4"},
        },
        c_, kMinPaydays, kMaxPaydays);
}

// Reads the text as a Qt property, so the field's exact class does not matter. Blank or unreadable
// text counts as 0.
int TwoEarnerSheet::countIn(const char* field) const {
    return ParseCount(c_[field]->property("text").toString().toStdString()).value_or(0);
}

// The choice is stored first because tablePicked reads it to tell which table a row belongs to. A
// window still open is reused and switched to the other table if needed; it is placed only when
// created, so a position the user dragged it to is kept.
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
    tableWindow_->show();
    tableWindow_->raise();
    tableWindow_->activateWindow();
}

void TwoEarnerSheet::tablePicked(int row) {
    PayRecord& record = session_.record();
    if (record.W4TableChoice == 1) {
        const auto number = static_cast<std::int16_t>(row);
        const TableOnePick pick =
            PickTableOne(static_cast<std::int16_t>(countIn("lblDedFromG")), number);
        c_.get<ResultField>("lbl2WkerT1")->showCount(pick.line2);
        c_.get<ResultField>("lbl2Wker3")->showCount(pick.line3);
        c_.get<ResultField>("lbl2WkerResult4")->showCount(pick.line4);
        c_["cmdW4Back_0"]->setEnabled(pick.nextPageEnabled);
        record.TwoJobLine3 = pick.line3;
        record.W4Allowances = record.TwoJobLine3;
        tableOnePicked_ = true;
    } else if (row >= 0 && row < static_cast<int>(kTableTwo1998.size())) {
        c_.get<ResultField>("lblTable2")
            ->showMoney(kTableTwo1998[static_cast<std::size_t>(row)].amount);
        record.W4Allowances =
            AllowancesAfterTableTwoPick(record.W4Allowances, record.TwoJobLine3, tableOnePicked_);
    }
}

void TwoEarnerSheet::fillBlankLines4And5() {
    for (const char* name : {"lbl2WkerResult4", "lbl2WkerResult5"}) {
        auto* field = c_.get<ResultField>(name);
        if (field->text().isEmpty()) field->setText(QStringLiteral("0"));
    }
}

void TwoEarnerSheet::nextPage() {
    fillBlankLines4And5();
    pages_->setCurrentIndex(1);
    const int line5 = countIn("lblDedFromG");
    c_.get<ResultField>("lbl2WkerResult5")->showCount(line5);
    c_.get<ResultField>("lbl2WkerResult6")
        ->showCount(TwoJobLine6(static_cast<std::int16_t>(countIn("lbl2WkerResult4")),
                                static_cast<std::int16_t>(line5)));
    // The button that was pressed is now on the hidden page, so the focus is moved to one in view.
    c_["cmdTable1Show_1"]->setFocus(Qt::OtherFocusReason);
}

void TwoEarnerSheet::previousPage() {
    fillBlankLines4And5();
    pages_->setCurrentIndex(0);
    c_.get<ResultField>("lbl2WkerResult4")->setText(c_.get<ResultField>("lbl2WkerT1")->text());
    c_["cmdTable1Show_0"]->setFocus(Qt::OtherFocusReason);
}

void TwoEarnerSheet::fillBlankLines6And7() {
    auto* line6 = c_.get<ResultField>("lbl2WkerResult6");
    if (line6->text().isEmpty()) line6->setText(QStringLiteral("0"));
    auto* line7 = c_.get<ResultField>("lblTable2");
    if (line7->text().isEmpty()) line7->showMoney(Currency{});
}

void TwoEarnerSheet::calculate() {
    fillBlankLines6And7();
    const auto line6 = static_cast<std::int16_t>(countIn("lbl2WkerResult6"));
    const Currency line7 =
        ParseMoney(c_.get<ResultField>("lblTable2")->text().toStdString()).value_or(Currency{});
    const Currency line8 = TwoJobLine8(line6, line7);
    c_.get<ResultField>("lblMultiply8")->showMoney(line8);
    auto* paydays = c_.get<CountBox>("txtNumPayDays");
    // The 1 is written into the box rather than just assumed, so the user sees which divisor was
    // used.
    if (paydays->text().isEmpty()) paydays->setText(QStringLiteral("1"));
    PayRecord& record = session_.record();
    if (const auto line9 = TwoJobLine9(line8, paydays->count(1)))
        record.W4AdditionalAmount = *line9;
    c_.get<ResultField>("lblDollarAmt")->showMoney(record.W4AdditionalAmount);
}

// Takes both figures from the record, not from the fields, and does not calculate: the additional
// amount is the one stored by the last calculate or already in the session.
void TwoEarnerSheet::formW4() {
    fillBlankLines6And7();
    const PayRecord& record = session_.record();
    // A sheet that is its own window is about to close, so it is not given as host. The
    // certificate is filled before the closing below, because close can delete a widget set to
    // delete on close.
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
