#include "ui/w4_personal_allowances.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStackedWidget>

#include "ui/controls.h"
#include "ui/session.h"
#include "worksheets/w4_worksheets.h"

namespace qm::ui {

using namespace sheet;
using namespace qm::w4;

namespace {

constexpr const char* kTitle = "Personal Allowances Worksheet";
constexpr const char* kLineD =
    "D.  Enter number of dependents (other than your spouse or yourself) you will claim on your "
    "tax return.";
constexpr const char* kLineG = "G.  NEW-Child Tax Credit";
constexpr const char* kLineH =
    "H.  Add and enter total here. Note: This amount may be different from the number of "
    "exemptions you claim on your return.";

}  // namespace

PersonalAllowancesSheet::PersonalAllowancesSheet(Session& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("frmPersWkSht"));
    setWindowTitle(tr(kTitle));
    setAccessibleName(windowTitle());
    setFont(ScreenFont(8.25));
    QWidget* page1 = nullptr;
    QWidget* page2 = nullptr;
    pages_ = MakePages(this, QStringLiteral("pnlW4PersWkSht"), page1, page2);
    // Both pages must be built before setHoverColours() and the connections, which look up widgets
    // on either page by name.
    buildPage1(page1);
    buildPage2(page2);
    setHoverColours();

    connect(c_.get<QPushButton>("cmdW4Back_0"), &QPushButton::clicked, this,
            [this] { showPage(1); });
    connect(c_.get<QPushButton>("cmdW4Back_1"), &QPushButton::clicked, this,
            [this] { showPage(0); });
    connect(c_.get<QPushButton>("cmdPersWrkCalc_0"), &QPushButton::clicked, this,
            &PersonalAllowancesSheet::calculate);
    setFocusProxy(c_["chkPersWkShtA_0"]);
}

// The box numbers do not follow the line letters: head of household, line E, is chkPersWkShtA_4,
// while number 3 is line F on the second page. calculate() maps them back, so renumbering a box
// here changes the line it is counted for.
void PersonalAllowancesSheet::buildPage1(QWidget* page) {
    Build(page,
          {
              {Kind::kTitle, "lblPersWorkpt1", 120, 60, 5400, 360, kTitle},
              {Kind::kLabel, "lblPage_0", 6300, 90, 900, 240, "Page 1"},
              {Kind::kCheck, "chkPersWkShtA_0", 120, 480, 1560, 255, "A.  Enter \"X\":",
               "Tick for yourself if no one else can claim you as a dependent."},
              {Kind::kLabel, "lblItem1", 1740, 510, 5460, 240,
               "for YOURSELF if no one else can claim you as a dependent."},
              {Kind::kCheck, "chkPersWkShtA_1", 120, 810, 1560, 255, "B.  Enter \"X\" if:",
               "Tick if one of the three conditions beside it applies to you."},
              {Kind::kLabel, "lblPart1of3", 1740, 840, 5460, 210,
               "You are single and have only one job; or"},
              {Kind::kLabel, "lblPart2of3", 1740, 1050, 5460, 210,
               "You are married, have only one job, and your spouse does not work; or"},
              {Kind::kLabel, "lblPart3of3", 1740, 1260, 5460, 420,
               "Your wages from a second job or your spouse's wages (or the total of both) are "
               "$1,000 or less."},
              {Kind::kCheck, "chkPersWkShtA_2", 120, 1740, 1560, 255,
               "C.  Enter \"X\":", "Tick for your spouse."},
              {Kind::kLabel, "lblItem3", 1740, 1770, 5460, 630,
               "for your SPOUSE.  But, you may choose to enter -0- if you are married and have "
               "either a working spouse or more than one job. (This may help you avoid have too "
               "little tax withheld.)"},
              {Kind::kLabel, "lblPersWrkNoDeps", 120, 2520, 5880, 420, kLineD, "",
               "txtPersWkEnterDeps"},
              {Kind::kCount, "txtPersWkEnterDeps", 6180, 2520, 780, 300, kLineD,
               "Enter the number of dependents you will claim."},
              {Kind::kCheck, "chkPersWkShtA_4", 120, 3060, 5880, 450,
               "E.  Check if you will file as Head of Household on your tax return (see "
               "conditions under Head Of Household in Help).",
               "Tick if you will file as head of household."},
              {Kind::kPicture, "cmdW4Back_0", 6540, 4260, 510, 510, "Next Page", "Next Page"},
          },
          c_);
}

// Line G is a number and not a tick, since it can exceed 1. With three eligible children, the
// lower income band in the explanations gives 3 and the higher one gives 1.
void PersonalAllowancesSheet::buildPage2(QWidget* page) {
    Build(
        page,
        {
            {Kind::kTitle, "lblPersWorkpt2", 120, 60, 5400, 360, kTitle},
            {Kind::kLabel, "lblPage_1", 6300, 90, 900, 240, "Page 2"},
            {Kind::kCheck, "chkPersWkShtA_3", 120, 450, 5880, 420,
             "F.  Check if you have at least $1,500 of child or dependent care expenses for "
             "which you plan to claim a credit.",
             "Tick if you have at least $1,500 of child or dependent care expenses."},
            {Kind::kLabel, "lblPersWrkChildCare", 120, 900, 5880, 240, kLineG, "", "txtChild"},
            {Kind::kCount, "txtChild", 6180, 870, 780, 300, kLineG,
             "Enter the number the explanations below give for your children."},
            {Kind::kLabel, "lblChildCare_0", 360, 1140, 5640, 420,
             "If your total income will be between $16,500 and $47,000 ($21,000 and $60,000 if "
             "married), enter \"1\" for each eligible child."},
            {Kind::kLabel, "lblChildCare_1", 360, 1560, 5640, 630,
             "If your total income will be between $47,000 and $80,000 ($60,000 and $115,000 "
             "if married), enter \"1\" if you have two or three eligible children, or enter "
             "\"2\" if you have four or more."},
            {Kind::kLabel, "lblPersWrkTotal", 120, 2190, 5880, 420, kLineH, "",
             "lblTotalDepsClaim"},
            {Kind::kResult, "lblTotalDepsClaim", 6180, 2190, 780, 300, kLineH},
            {Kind::kButton, "cmsInstructions_0", 120, 2640, 5520, 420,
             "If you plan to itemize or claim adjustments to income and want to reduce your "
             "withholding, see the Deductions and Adjustments worksheet."},
            {Kind::kButton, "cmsInstructions_1", 120, 3090, 5520, 960,
             "If you are single, have more than one job, and your combined earnings from all "
             "jobs exceeds $32,000 OR if you are married and have a working spouse or more than "
             "one job, and the combined earnings from all jobs exceed $55,000, see the "
             "Two-Earner/Two-Job Worksheet if you want to avoid having too little tax "
             "withheld."},
            {Kind::kButton, "cmsInstructions_2", 120, 4080, 5520, 420,
             "If neither of the above situations applies, stop here and enter the number from "
             "line H on line 5 of Form W-4."},
            {Kind::kLabel, "lblForAccuracy", 5760, 3210, 1440, 840,
             "For accuracy, complete all worksheets that apply."},
            {Kind::kPicture, "cmdW4Back_1", 120, 4530, 480, 480, "Previous Page", "Previous Page"},
            {Kind::kPicture, "cmdPersWrkCalc_0", 6570, 4530, 480, 480, "Calculate", "Calculate"},
        },
        c_);
    // The instructions are the form's small print.
    for (int i = 0; i < 3; ++i) {
        // A push button does not wrap its text, so line breaks are put in here. The font is set
        // first because it decides where the lines break. The text comes from the accessible name,
        // which keeps the sentence unbroken for screen readers.
        auto* b = c_.get<QPushButton>(QStringLiteral("cmsInstructions_%1").arg(i));
        b->setFont(ScreenFont(7.5));
        b->setText(Wrapped(b, b->accessibleName(), b->width() - 12));
    }
}

// Follows two patterns. Tick boxes and instruction buttons drop their highlight when the pointer
// leaves. The dependents line and the child credit group have no leave action, so they stay blue
// until the pointer enters a widget that turns them grey.
void PersonalAllowancesSheet::setHoverColours() {
    // The handlers below capture this list, paintAll and the label lists by value, because they
    // run after this function has returned and its locals are gone.
    const QStringList childCare = {"lblPersWrkChildCare", "lblChildCare_0", "lblChildCare_1"};
    auto paintAll = [this](const QStringList& names, const QColor& colour) {
        for (const QString& name : names)
            Paint(c_[name], colour);
    };
    // Each line's box, with the explanation labels beside it.
    const std::pair<const char*, QStringList> lines[] = {
        {"chkPersWkShtA_0", {"lblItem1"}},
        {"chkPersWkShtA_1", {"lblPart1of3", "lblPart2of3", "lblPart3of3"}},
        {"chkPersWkShtA_2", {"lblItem3"}},
        {"chkPersWkShtA_3", {}},
        {"chkPersWkShtA_4", {}},
    };
    for (const auto& [box, labels] : lines) {
        QWidget* w = c_[box];
        // Entering a box also clears the highlights that cannot clear themselves. Moving from the
        // dependents line to the line E box, for example, leaves line D blue until the pointer
        // reaches chkPersWkShtA_4, which turns line D grey and itself blue.
        OnHover(
            w,
            [=, this] {
                Paint(w, kHoverBlue);
                paintAll(childCare + QStringList{"lblPersWrkNoDeps"}, kDarkGrey);
                paintAll(labels, kHoverBlue);
            },
            [=, this] {
                Paint(w, kDarkGrey);
                paintAll(labels, kDarkGrey);
            });
    }
    // The number box lights up its caption and not itself, so pointing at either one marks the
    // same line.
    for (const char* name : {"lblPersWrkNoDeps", "txtPersWkEnterDeps"})
        OnHover(
            c_[name], [=, this] { Paint(c_["lblPersWrkNoDeps"], kHoverBlue); }, nullptr);
    // Lights up the heading and both explanations together. With no leave action they stay blue
    // while the pointer moves down over the explanations; entering the line H label below or the
    // line F box above turns them grey.
    OnHover(
        c_["lblPersWrkChildCare"], [=, this] { paintAll(childCare, kHoverBlue); }, nullptr);
    OnHover(
        c_["lblPersWrkTotal"], [=, this] { paintAll(childCare, kDarkGrey); }, nullptr);
    for (int i = 0; i < 3; ++i) {
        QWidget* b = c_[QStringLiteral("cmsInstructions_%1").arg(i)];
        OnHover(
            b, [b] { Paint(b, kInstructionBlue); }, [b] { Paint(b, kDarkGrey); });
    }
}

// Index 0 is the first page and 1 the second. The button just pressed is on the page now hidden,
// so the focus goes to the first box of the page shown, which on the second is chkPersWkShtA_3,
// line F.
void PersonalAllowancesSheet::showPage(int index) {
    pages_->setCurrentIndex(index);
    c_[index == 0 ? "chkPersWkShtA_0" : "chkPersWkShtA_3"]->setFocus(Qt::OtherFocusReason);
}

// Reads the answers of both pages although its button is on the second, since widgets on a hidden
// page keep their state.
void PersonalAllowancesSheet::calculate() {
    auto ticked = [this](int index) {
        return c_.get<QCheckBox>(QStringLiteral("chkPersWkShtA_%1").arg(index))->isChecked();
    };
    PersonalAllowancesEntries entries;
    entries.lineA = ticked(0);
    entries.lineB = ticked(1);
    entries.lineC = ticked(2);
    entries.lineD = c_.get<CountBox>("txtPersWkEnterDeps")->count();
    // Boxes 4 and 3 are lines E and F, in that order; the numbers in the names are crossed against
    // the letters.
    entries.lineE = ticked(4);
    entries.lineF = ticked(3);
    entries.lineG = c_.get<CountBox>("txtChild")->count();
    PayRecord& record = session_.record();
    if (const auto lineH = PersonalAllowancesLineH(entries)) record.W4Allowances = *lineH;
    c_.get<ResultField>("lblTotalDepsClaim")->showCount(record.W4Allowances);
}

}  // namespace qm::ui
