#include "ui/screens/w4/w4_deductions.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>

#include "ui/screens/w4/w4_sheet_parts.h"
#include "ui/shell/session.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/money_edit.h"
#include "worksheets/w4_worksheets.h"

namespace qm::ui {

using namespace sheet;

namespace {

using K = ControlKind;
using w4::kStandardDeductions1998;

// Serves as the window title and as the heading of both pages; only the window title is passed
// through tr() here.
constexpr const char* kTitle = "Deductions and Adjustments";
// Each of the ten line texts is used by two rows of the table, the label and the box it describes,
// so the two cannot drift apart.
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
constexpr const char* kChoose = "Choose the standard deduction of your filing status.";
// Rows choose their page by giving one of these names as parent. FinishSheet() receives the common
// stem "pnlDednAdj", so the stem and the endings _0 and _1 have to be kept in step with it.
constexpr const char* kPage1 = "pnlDednAdj_0";
constexpr const char* kPage2 = "pnlDednAdj_1";

// Places are measured from the page a row belongs to, which is why the rows of the second page
// start again near the top. The number that ends each optDedCategory name is its index in
// kStandardDeductions1998, and workOutLine3() relies on that: a choice may be moved on the page,
// but its number must stay with its caption and amount.
constexpr ControlRow kControls[] = {
    // name                  kind           left, top, width, height   caption, hint, buddy, page
    PagePanel(kPage1, "Page 1"),
    PagePanel(kPage2, "Page 2"),

    PageTitle("lblTitle_0", kTitle, kPage1),
    PageNumber("lblPage_0", "Page 1", kPage1),
    {.name = "lblNote",
     .kind = K::kLabel,
     .place = {120, 450, 7080, 420},
     .caption =
         "Note:  Use this worksheet only if you plan to itemize deductions or claim adjustments to "
         "income on your 1998 tax return.",
     .parent = kPage1,
     .flags = kWrap},
    {.name = "lblLine1",
     .kind = K::kLabel,
     .place = {120, 930, 5700, 1290},
     .caption = kLine1,
     .buddy = "txtGetItemized",
     .parent = kPage1,
     .flags = kWrap},
    {.name = "txtGetItemized",
     .kind = K::kMoneyBox,
     .place = {5940, 930, 1260, 300},
     .caption = kLine1,
     .hint = "Enter an estimate of your itemized deductions.",
     .parent = kPage1},
    {.name = "lblLine2",
     .kind = K::kLabel,
     .place = {120, 2280, 1800, 240},
     .caption = kLine2,
     .buddy = "lblGetPersDed",
     .parent = kPage1},
    // Top to bottom as on the form: option 3 first.
    {.name = "optDedCategory_3",
     .kind = K::kOption,
     .place = {360, 2520, 5400, 255},
     .caption = kStandardDeductions1998[3].caption.data(),
     .hint = kChoose,
     .parent = kPage1,
     .group = "line2"},
    {.name = "optDedCategory_2",
     .kind = K::kOption,
     .place = {360, 2775, 5400, 255},
     .caption = kStandardDeductions1998[2].caption.data(),
     .hint = kChoose,
     .parent = kPage1,
     .group = "line2"},
    {.name = "optDedCategory_1",
     .kind = K::kOption,
     .place = {360, 3030, 5400, 255},
     .caption = kStandardDeductions1998[1].caption.data(),
     .hint = kChoose,
     .parent = kPage1,
     .group = "line2"},
    {.name = "optDedCategory_0",
     .kind = K::kOption,
     .place = {360, 3285, 5400, 255},
     .caption = kStandardDeductions1998[0].caption.data(),
     .hint = kChoose,
     .parent = kPage1,
     .group = "line2"},
    {.name = "lblGetPersDed",
     .kind = K::kResult,
     .place = {5940, 2280, 1260, 300},
     .caption = kLine2,
     .parent = kPage1},
    {.name = "lblLine3",
     .kind = K::kLabel,
     .place = {120, 3660, 5700, 420},
     .caption = kLine3,
     .buddy = "lblSubTotal",
     .parent = kPage1,
     .flags = kWrap},
    {.name = "lblSubTotal",
     .kind = K::kResult,
     .place = {5940, 3660, 1260, 300},
     .caption = kLine3,
     .parent = kPage1},
    PageButton("cmdW4Back_0", {6690, 4320, 510, 510}, "Next Page", kPage1),

    PageTitle("lblTitle_1", kTitle, kPage2),
    PageNumber("lblPage_1", "Page 2", kPage2),
    {.name = "lblLine4",
     .kind = K::kLabel,
     .place = {120, 450, 5700, 420},
     .caption = kLine4,
     .buddy = "txtAdjustments",
     .parent = kPage2,
     .flags = kWrap},
    {.name = "txtAdjustments",
     .kind = K::kMoneyBox,
     .place = {5940, 450, 1260, 300},
     .caption = kLine4,
     .hint = "Enter an estimate of your adjustments to income.",
     .parent = kPage2},
    {.name = "lblLine5",
     .kind = K::kLabel,
     .place = {120, 930, 5700, 240},
     .caption = kLine5,
     .buddy = "lblTotal5",
     .parent = kPage2},
    {.name = "lblTotal5",
     .kind = K::kResult,
     .place = {5940, 900, 1260, 300},
     .caption = kLine5,
     .parent = kPage2},
    {.name = "lblLine6",
     .kind = K::kLabel,
     .place = {120, 1290, 5700, 420},
     .caption = kLine6,
     .buddy = "txtNonWage",
     .parent = kPage2,
     .flags = kWrap},
    {.name = "txtNonWage",
     .kind = K::kMoneyBox,
     .place = {5940, 1290, 1260, 300},
     .caption = kLine6,
     .hint = "Enter an estimate of your nonwage income.",
     .parent = kPage2},
    {.name = "lblLine7",
     .kind = K::kLabel,
     .place = {120, 1770, 5700, 420},
     .caption = kLine7,
     .buddy = "lblTotal7",
     .parent = kPage2,
     .flags = kWrap},
    {.name = "lblTotal7",
     .kind = K::kResult,
     .place = {5940, 1770, 1260, 300},
     .caption = kLine7,
     .parent = kPage2},
    {.name = "lblLine8",
     .kind = K::kLabel,
     .place = {120, 2250, 5700, 420},
     .caption = kLine8,
     .buddy = "lblDivide",
     .parent = kPage2,
     .flags = kWrap},
    {.name = "lblDivide",
     .kind = K::kResult,
     .place = {5940, 2250, 1260, 300},
     .caption = kLine8,
     .parent = kPage2},
    {.name = "lblLine9",
     .kind = K::kLabel,
     .place = {120, 2730, 5700, 420},
     .caption = kLine9,
     .buddy = "lblPersWrkShtDeps",
     .parent = kPage2,
     .flags = kWrap},
    {.name = "lblPersWrkShtDeps",
     .kind = K::kResult,
     .place = {5940, 2730, 1260, 300},
     .caption = kLine9,
     .parent = kPage2},
    {.name = "lblLine10",
     .kind = K::kLabel,
     .place = {120, 3210, 5700, 840},
     .caption = kLine10,
     .buddy = "lblTotal10",
     .parent = kPage2,
     .flags = kWrap},
    {.name = "lblTotal10",
     .kind = K::kResult,
     .place = {5940, 3210, 1260, 300},
     .caption = kLine10,
     .parent = kPage2},
    PageButton("cmdW4Back_1", {120, 4320, 510, 510}, "Previous Page", kPage2),
    PageButton("cmdPersWrkCalc", {6690, 4320, 510, 510}, "Calculate", kPage2),
};

}  // namespace

DeductionsSheet::DeductionsSheet(Session& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    StartSheet(this, "frmDednAdj", tr(kTitle));
    auto* hover = new HoverColours(kHoverBlue, kDarkGrey, false, this);
    c_ = BuildScreen(this, kControls, {.labelText = kDarkGrey, .hover = hover});
    pages_ = FinishSheet(this, c_, kControls, QStringLiteral("pnlDednAdj"),
                         {"lblTitle_0", "lblTitle_1"});

    for (QRadioButton* option : c_.array<QRadioButton, 4>("optDedCategory"))
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on) workOutLine3();
        });
    // Line 3 follows line 1 as it changes, once a line-2 choice is made.
    connect(c_.get<EntryBox>("txtGetItemized"), &QLineEdit::textChanged, this,
            &DeductionsSheet::workOutLine3);
    for (const char* name :
         {"lblTotal5", "lblTotal7", "lblDivide", "lblPersWrkShtDeps", "lblTotal10"})
        ShowCount(c_.widget(name), 0);

    connect(c_.get<QToolButton>("cmdW4Back_0"), &QToolButton::clicked, this,
            &DeductionsSheet::nextPage);
    connect(c_.get<QToolButton>("cmdW4Back_1"), &QToolButton::clicked, this,
            &DeductionsSheet::previousPage);
    connect(c_.get<QToolButton>("cmdPersWrkCalc"), &QToolButton::clicked, this,
            &DeductionsSheet::calculate);
    setFocusProxy(c_.widget("txtGetItemized"));
}

void DeductionsSheet::workOutLine3() {
    const auto options = c_.array<QRadioButton, 4>("optDedCategory");
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (!options[i]->isChecked()) continue;
        // The position in the array is the number in the option's name, which picks the matching
        // amount from the table.
        const Currency line2 = kStandardDeductions1998[i].amount;
        line3_ = w4::DeductionsLine3(MoneyIn(c_.widget("txtGetItemized")), line2);
        ShowMoney(c_.widget("lblGetPersDed"), line2);
        ShowMoney(c_.widget("lblSubTotal"), line3_);
    }
}

void DeductionsSheet::nextPage() {
    pages_->setCurrentIndex(1);
    if (!line9Taken_) {
        ShowCount(c_.widget("lblPersWrkShtDeps"), session_.record().W4Allowances);
        line9Taken_ = true;
    }
    // The page is switched before this, since a box on a hidden page cannot hold the focus.
    c_.widget("txtAdjustments")->setFocus(Qt::OtherFocusReason);
}

void DeductionsSheet::previousPage() {
    pages_->setCurrentIndex(0);
    c_.widget("txtGetItemized")->setFocus(Qt::OtherFocusReason);
}

void DeductionsSheet::calculate() {
    // What the boxes show now is what counts, line 1 and the line-2 choice included.
    workOutLine3();
    w4::DeductionsEntries entries;
    entries.line3 = line3_;
    entries.line4 = MoneyIn(c_.widget("txtAdjustments"));
    entries.line6 = MoneyIn(c_.widget("txtNonWage"));
    entries.line9 = static_cast<std::int16_t>(CountIn(c_.widget("lblPersWrkShtDeps")));
    const auto result = w4::DeductionsAndAdjustments(entries);
    if (!result) {
        session_.tellUser(this, windowTitle(),
                          tr("These amounts are too large for the worksheet; nothing was "
                             "changed."));
        return;
    }
    ShowMoney(c_.widget("lblTotal5"), result->line5);
    ShowMoney(c_.widget("lblTotal7"), result->line7Shown);
    ShowCount(c_.widget("lblDivide"), result->line8);
    ShowCount(c_.widget("lblTotal10"), result->line10);
    session_.record().W4Allowances = result->line10;
}

}  // namespace qm::ui
