#include "ui/w4_deductions.h"

#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include "ui/controls.h"
#include "ui/money_edit.h"
#include "ui/session.h"
#include "worksheets/w4_worksheets.h"

namespace qm::ui {

using namespace sheet;
using namespace qm::w4;

namespace {

constexpr const char* kTitle = "Deductions and Adjustments";
constexpr const char* kLine1 =
    "1.  Enter an estimate of your 1998 itemized deductions. These include qualifying home "
    "mortgage interest, charitable contributions, state and local taxes (but not sales taxes), "
    "medical expenses in excess of 7.5% of your income, and miscellaneous deductions. (For 1998, "
    "you may have to reduce your itemized deductions if your income is over $121,200 ($60,600 if "
    "married filing separately). Get Pub. 919 for details.).";
constexpr const char* kLine2 = "2.  Select One:";
constexpr const char* kLine3 =
    "3.  Subtract line 2 from line 1.  If Line 2 is greater than line 1, enter -0-.";
constexpr const char* kLine4 =
    "4.  Enter an estimate of your 1998 adjustments to income, including alimony, deductible IRA "
    "contributions, and education loan interest.";
constexpr const char* kLine5 = "5.  Add lines 3 and 4 and enter the total.";
constexpr const char* kLine6 =
    "6.  Enter an estimate of your 1998 nonwage income (such as dividends or interest).";
constexpr const char* kLine7 =
    "7.  Subtract line 6 from line 5. Enter the result, but not less than -0-.";
constexpr const char* kLine8 =
    "8.  Divide the amount on line 7 by $2,500 and enter the result here. Drop any fraction.";
constexpr const char* kLine9 = "9.  Enter the number from Personal Allowances Worksheet, line H.";
constexpr const char* kLine10 =
    "10.  Add lines 8 and 9 and enter the total here.  If you plan to use the Two-Earner/Two-Job "
    "Worksheet, also enter this total on line 1 of that worksheet. Otherwise, stop here and enter "
    "this total on Form W-4, line 5.";

// The number is the option's index in kStandardDeductions1998, which both buildPage1() and
// workOutLine3() depend on.
QString OptionName(int index) {
    return QStringLiteral("optDedCategory_%1").arg(index);
}

}  // namespace

DeductionsSheet::DeductionsSheet(Session& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("frmDednAdj"));
    setWindowTitle(tr(kTitle));
    setAccessibleName(windowTitle());
    setFont(ScreenFont(8.25));
    QWidget* page1 = nullptr;
    QWidget* page2 = nullptr;
    pages_ = MakePages(this, QStringLiteral("pnlDednAdj"), page1, page2);
    // These two calls fill c_, so the lookups and connections below must come after them.
    buildPage1(page1);
    buildPage2(page2);

    auto* hover = new HoverColours(kHoverBlue, kDarkGrey, false, this);
    for (int i = 0; i < 4; ++i) {
        auto* option = c_.get<QRadioButton>(OptionName(i));
        hover->watch(option);
        // A new choice makes two buttons emit toggled, the old one with false and the new one with
        // true. Acting only on true gives one calculation for each change.
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on) workOutLine3();
        });
    }
    // Line 3 follows line 1 as it changes, once a line-2 choice is made.
    connect(c_.get<EntryBox>("txtGetItemized"), &QLineEdit::textChanged, this,
            &DeductionsSheet::workOutLine3);
    for (const char* name :
         {"lblTotal5", "lblTotal7", "lblDivide", "lblPersWrkShtDeps", "lblTotal10"})
        c_.get<ResultField>(name)->setText(QStringLiteral("0"));

    connect(c_.get<QPushButton>("cmdW4Back_0"), &QPushButton::clicked, this,
            &DeductionsSheet::nextPage);
    connect(c_.get<QPushButton>("cmdW4Back_1"), &QPushButton::clicked, this,
            &DeductionsSheet::previousPage);
    connect(c_.get<QPushButton>("cmdPersWrkCalc"), &QPushButton::clicked, this,
            &DeductionsSheet::calculate);
    setFocusProxy(c_["txtGetItemized"]);
}

// In each row the four numbers are left, top, width and height, and a label's last string names
// the field it belongs to. The statuses are placed from index 3 down to 0, so it is the number in
// the name, not the place on the page, that ties an option to its deduction.
void DeductionsSheet::buildPage1(QWidget* page) {
    Build(page,
          {
              {Kind::kTitle, "lblTitle_0", 120, 60, 5400, 360, kTitle},
              {Kind::kLabel, "lblPage_0", 6300, 90, 900, 240, "Page 1"},
              {Kind::kLabel, "lblNote", 120, 450, 7080, 420,
               "Note:  Use this worksheet only if you plan to itemize deductions or claim "
               "adjustments to income on your 1998 tax return."},
              {Kind::kLabel, "lblLine1", 120, 930, 5700, 1290, kLine1, "", "txtGetItemized"},
              {Kind::kMoney, "txtGetItemized", 5940, 930, 1260, 300, kLine1,
               "Enter an estimate of your itemized deductions."},
              {Kind::kLabel, "lblLine2", 120, 2280, 1800, 240, kLine2, "", "lblGetPersDed"},
              {Kind::kOption, "optDedCategory_3", 360, 2520, 5400, 255,
               kStandardDeductions1998[3].caption.data(), "Choose your filing status."},
              {Kind::kOption, "optDedCategory_2", 360, 2775, 5400, 255,
               kStandardDeductions1998[2].caption.data(), "Choose your filing status."},
              {Kind::kOption, "optDedCategory_1", 360, 3030, 5400, 255,
               kStandardDeductions1998[1].caption.data(), "Choose your filing status."},
              {Kind::kOption, "optDedCategory_0", 360, 3285, 5400, 255,
               kStandardDeductions1998[0].caption.data(), "Choose your filing status."},
              {Kind::kResult, "lblGetPersDed", 5940, 2280, 1260, 300, kLine2},
              {Kind::kLabel, "lblLine3", 120, 3660, 5700, 420, kLine3, "", "lblSubTotal"},
              {Kind::kResult, "lblSubTotal", 5940, 3660, 1260, 300, kLine3},
              {Kind::kPicture, "cmdW4Back_0", 6690, 4320, 510, 510, "Next Page", "Next Page"},
          },
          c_);
}

// The constructor, nextPage() and calculate() look these names up as text, so a renamed row needs
// the same change there.
void DeductionsSheet::buildPage2(QWidget* page) {
    Build(
        page,
        {
            {Kind::kTitle, "lblTitle_1", 120, 60, 5400, 360, kTitle},
            {Kind::kLabel, "lblPage_1", 6300, 90, 900, 240, "Page 2"},
            {Kind::kLabel, "lblLine4", 120, 450, 5700, 420, kLine4, "", "txtAdjustments"},
            {Kind::kMoney, "txtAdjustments", 5940, 450, 1260, 300, kLine4,
             "Enter an estimate of your adjustments to income."},
            {Kind::kLabel, "lblLine5", 120, 930, 5700, 240, kLine5, "", "lblTotal5"},
            {Kind::kResult, "lblTotal5", 5940, 900, 1260, 300, kLine5},
            {Kind::kLabel, "lblLine6", 120, 1290, 5700, 420, kLine6, "", "txtNonWage"},
            {Kind::kMoney, "txtNonWage", 5940, 1290, 1260, 300, kLine6,
             "Enter an estimate of your nonwage income."},
            {Kind::kLabel, "lblLine7", 120, 1770, 5700, 420, kLine7, "", "lblTotal7"},
            {Kind::kResult, "lblTotal7", 5940, 1770, 1260, 300, kLine7},
            {Kind::kLabel, "lblLine8", 120, 2250, 5700, 420, kLine8, "", "lblDivide"},
            {Kind::kResult, "lblDivide", 5940, 2250, 1260, 300, kLine8},
            {Kind::kLabel, "lblLine9", 120, 2730, 5700, 420, kLine9, "", "lblPersWrkShtDeps"},
            {Kind::kResult, "lblPersWrkShtDeps", 5940, 2730, 1260, 300, kLine9},
            {Kind::kLabel, "lblLine10", 120, 3210, 5700, 840, kLine10, "", "lblTotal10"},
            {Kind::kResult, "lblTotal10", 5940, 3210, 1260, 300, kLine10},
            {Kind::kPicture, "cmdW4Back_1", 120, 4320, 510, 510, "Previous Page", "Previous Page"},
            {Kind::kPicture, "cmdPersWrkCalc", 6690, 4320, 510, 510, "Calculate", "Calculate"},
        },
        c_);
}

// An entry that cannot be read as money counts as a default Currency, so a sheet filled in only
// partly can still be calculated.
Currency DeductionsSheet::amountIn(const char* box) const {
    const QString entry = c_.get<EntryBox>(box)->entry();
    return ParseMoney(entry.toStdString()).value_or(Currency{});
}

void DeductionsSheet::workOutLine3() {
    for (int i = 0; i < 4; ++i) {
        if (!c_.get<QRadioButton>(OptionName(i))->isChecked()) continue;
        const Currency line2 = kStandardDeductions1998[static_cast<std::size_t>(i)].amount;
        line3_ = DeductionsLine3(amountIn("txtGetItemized"), line2);
        c_.get<ResultField>("lblGetPersDed")->showMoney(line2);
        c_.get<ResultField>("lblSubTotal")->showMoney(line3_);
    }
}

void DeductionsSheet::nextPage() {
    pages_->setCurrentIndex(1);
    if (!line9Taken_) {
        c_.get<ResultField>("lblPersWrkShtDeps")->showCount(session_.record().W4Allowances);
        line9Taken_ = true;
    }
    // The button just pressed is on the page now hidden, so the focus is moved to the first box of
    // the new page.
    c_["txtAdjustments"]->setFocus(Qt::OtherFocusReason);
}

void DeductionsSheet::previousPage() {
    pages_->setCurrentIndex(0);
    c_["txtGetItemized"]->setFocus(Qt::OtherFocusReason);
}

void DeductionsSheet::calculate() {
    workOutLine3();
    DeductionsEntries entries;
    entries.line3 = line3_;
    entries.line4 = amountIn("txtAdjustments");
    entries.line6 = amountIn("txtNonWage");
    // nextPage() put this text here; text that is no number counts as 0.
    entries.line9 =
        ParseCount(c_["lblPersWrkShtDeps"]->property("text").toString().toStdString()).value_or(0);
    const auto result = DeductionsAndAdjustments(entries);
    // Returning before the writes below leaves the earlier results on this page, and the record,
    // as they were.
    if (!result) {
        session_.tellUser(this, windowTitle(),
                          tr("These amounts are too large for the worksheet; nothing was "
                             "changed."));
        return;
    }
    c_.get<ResultField>("lblTotal5")->showMoney(result->line5);
    c_.get<ResultField>("lblTotal7")->showMoney(result->line7Shown);
    c_.get<ResultField>("lblDivide")->showCount(result->line8);
    c_.get<ResultField>("lblTotal10")->showCount(result->line10);
    session_.record().W4Allowances = result->line10;
}

}  // namespace qm::ui
