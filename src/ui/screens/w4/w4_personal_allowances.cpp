/*
 * Builds a two-page tax worksheet from a table of controls, turns its ticks and counts into one
 * allowance total, and stores that total in the session's pay record. The constructor creates the
 * controls, has the shared sheet helpers finish them and stack the two panels, then connects the
 * hover colours and the buttons. Nothing reaches the record while the user types or ticks; that
 * happens when Calculate is clicked. The tick boxes are found by numbered name, and those numbers
 * do not follow the order of the form's lines.
 */
#include "ui/screens/w4/w4_personal_allowances.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

#include "ui/screens/w4/w4_sheet_parts.h"
#include "ui/shell/session.h"
#include "ui/widgets/controls.h"
#include "worksheets/w4_worksheets.h"

namespace qm::ui {

using namespace sheet;

namespace {

using K = ControlKind;

// The window title and the headings of both pages come from this one text.
constexpr const char* kTitle = "Personal Allowances Worksheet";
// Label and box share this caption, as they do for lines G and H, so the two wordings cannot drift
// apart.
constexpr const char* kLineD =
    "D.  Enter number of dependents (other than your spouse or yourself) you will claim on your "
    "tax return.";
constexpr const char* kLineG = "G.  NEW-Child Tax Credit";
constexpr const char* kLineH =
    "H.  Add and enter total here. Note: This amount may be different from the number of "
    "exemptions you claim on your return.";
// FinishSheet rebuilds these two names from the stem pnlW4PersWkSht plus _0 and _1, so a renamed
// panel must keep that pattern and the constructor's stem must change with it.
constexpr const char* kPage1 = "pnlW4PersWkSht_0";
constexpr const char* kPage2 = "pnlW4PersWkSht_1";

// The rows create the controls and also steer FinishSheet, which walks them again and treats them
// by kind. Rows sharing a stem, such as chkPersWkShtA_0 to chkPersWkShtA_4, are fetched as one
// array by suffix, so the numbers must stay unbroken. Suffix 3 is line F on page 2 and suffix 4 is
// line E on page 1; calculate depends on that.
constexpr ControlRow kControls[] = {
    // name                  kind           left, top, width, height   caption, hint, buddy, page
    PagePanel(kPage1, "Page 1"),
    PagePanel(kPage2, "Page 2"),

    PageTitle("lblPersWorkpt1", kTitle, kPage1),
    PageNumber("lblPage_0", "Page 1", kPage1),
    {.name = "chkPersWkShtA_0",
     .kind = K::kCheck,
     .place = {120, 480, 1560, 255},
     .caption = "A.  Enter \"X\":",
     .hint = "Tick for yourself if no one else can claim you as a dependent.",
     .parent = kPage1},
    {.name = "lblItem1",
     .kind = K::kLabel,
     .place = {1740, 510, 5460, 240},
     .caption = "for YOURSELF if no one else can claim you as a dependent.",
     .parent = kPage1},
    {.name = "chkPersWkShtA_1",
     .kind = K::kCheck,
     .place = {120, 810, 1560, 255},
     .caption = "B.  Enter \"X\" if:",
     .hint = "Tick if one of the three conditions beside it applies to you.",
     .parent = kPage1},
    {.name = "lblPart1of3",
     .kind = K::kLabel,
     .place = {1740, 840, 5460, 210},
     .caption = "You are single and have only one job; or",
     .parent = kPage1},
    {.name = "lblPart2of3",
     .kind = K::kLabel,
     .place = {1740, 1050, 5460, 210},
     .caption = "You are married, have only one job, and your spouse does not work; or",
     .parent = kPage1},
    {.name = "lblPart3of3",
     .kind = K::kLabel,
     .place = {1740, 1260, 5460, 420},
     .caption =
         "Your wages from a second job or your spouse's wages (or the total of both) are $1,000 or "
         "less.",
     .parent = kPage1,
     .flags = kWrap},
    {.name = "chkPersWkShtA_2",
     .kind = K::kCheck,
     .place = {120, 1740, 1560, 255},
     .caption = "C.  Enter \"X\":",
     .hint = "Tick for your spouse.",
     .parent = kPage1},
    {.name = "lblItem3",
     .kind = K::kLabel,
     .place = {1740, 1770, 5460, 630},
     .caption =
         "for your SPOUSE.  But, you may choose to enter -0- if you are married and have either a "
         "working spouse or more than one job. (This may help you avoid have too little tax "
         "withheld.)",
     .parent = kPage1,
     .flags = kWrap},
    {.name = "lblPersWrkNoDeps",
     .kind = K::kLabel,
     .place = {120, 2520, 5880, 420},
     .caption = kLineD,
     .buddy = "txtPersWkEnterDeps",
     .parent = kPage1,
     .flags = kWrap},
    {.name = "txtPersWkEnterDeps",
     .kind = K::kTextBox,
     .place = {6180, 2520, 780, 300},
     .caption = kLineD,
     .hint = "Enter the number of dependents you will claim.",
     .parent = kPage1},
    {.name = "chkPersWkShtA_4",
     .kind = K::kCheck,
     .place = {120, 3060, 5880, 450},
     .caption =
         "E.  Check if you will file as Head of Household on your tax return (see conditions under "
         "Head Of Household in Help).",
     .hint = "Tick if you will file as head of household.",
     .parent = kPage1},
    PageButton("cmdW4Back_0", {6540, 4260, 510, 510}, "Next Page", kPage1),

    PageTitle("lblPersWorkpt2", kTitle, kPage2),
    PageNumber("lblPage_1", "Page 2", kPage2),
    {.name = "chkPersWkShtA_3",
     .kind = K::kCheck,
     .place = {120, 450, 5880, 420},
     .caption =
         "F.  Check if you have at least $1,500 of child or dependent care expenses for which you "
         "plan to claim a credit.",
     .hint = "Tick if you have at least $1,500 of child or dependent care expenses.",
     .parent = kPage2},
    {.name = "lblPersWrkChildCare",
     .kind = K::kLabel,
     .place = {120, 900, 5880, 240},
     .caption = kLineG,
     .buddy = "txtChild",
     .parent = kPage2},
    {.name = "txtChild",
     .kind = K::kTextBox,
     .place = {6180, 870, 780, 300},
     .caption = kLineG,
     .hint = "Enter the number the explanations below give for your children.",
     .parent = kPage2},
    {.name = "lblChildCare_0",
     .kind = K::kLabel,
     .place = {360, 1140, 5640, 420},
     .caption = "If your total income will be between $16,500 and $47,000 ($21,000 and $60,000 if "
                "married), enter \"1\" for each eligible child.",
     .parent = kPage2,
     .flags = kWrap},
    {.name = "lblChildCare_1",
     .kind = K::kLabel,
     .place = {360, 1560, 5640, 630},
     .caption =
         "If your total income will be between $47,000 and $80,000 ($60,000 and $115,000 if "
         "married), enter \"1\" if you have two or three eligible children, or enter \"2\" if you "
         "have four or more.",
     .parent = kPage2,
     .flags = kWrap},
    {.name = "lblPersWrkTotal",
     .kind = K::kLabel,
     .place = {120, 2190, 5880, 420},
     .caption = kLineH,
     .buddy = "lblTotalDepsClaim",
     .parent = kPage2,
     .flags = kWrap},
    {.name = "lblTotalDepsClaim",
     .kind = K::kResult,
     .place = {6180, 2190, 780, 300},
     .caption = kLineH,
     .parent = kPage2},
    {.name = "cmsInstructions_0",
     .kind = K::kButton,
     .place = {120, 2640, 5520, 420},
     .caption = "If you plan to itemize or claim adjustments to income and want to reduce your "
                "withholding, see the Deductions and Adjustments worksheet.",
     .parent = kPage2,
     .flags = kWrap},
    {.name = "cmsInstructions_1",
     .kind = K::kButton,
     .place = {120, 3090, 5520, 960},
     .caption =
         "If you are single, have more than one job, and your combined earnings from all jobs "
         "exceeds $32,000 OR if you are married and have a working spouse or more than one job, "
         "and "
         "the combined earnings from all jobs exceed $55,000, see the Two-Earner/Two-Job Worksheet "
         "if you want to avoid having too little tax withheld.",
     .parent = kPage2,
     .flags = kWrap},
    {.name = "cmsInstructions_2",
     .kind = K::kButton,
     .place = {120, 4080, 5520, 420},
     .caption =
         "If neither of the above situations applies, stop here and enter the number from line H "
         "on line 5 of Form W-4.",
     .parent = kPage2,
     .flags = kWrap},
    {.name = "lblForAccuracy",
     .kind = K::kLabel,
     .place = {5760, 3210, 1440, 840},
     .caption = "For accuracy, complete all worksheets that apply.",
     .parent = kPage2,
     .flags = kWrap},
    PageButton("cmdW4Back_1", {120, 4530, 480, 480}, "Previous Page", kPage2),
    PageButton("cmdPersWrkCalc_0", {6570, 4530, 480, 480}, "Calculate", kPage2),
};

}  // namespace

// Order matters here: the controls must exist before anything looks them up, and pages_ must be
// set before a page button can be clicked. The session is held by reference, so it has to outlive
// the sheet.
PersonalAllowancesSheet::PersonalAllowancesSheet(Session& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    StartSheet(this, "frmPersWkSht", tr(kTitle));
    c_ = BuildScreen(this, kControls, {.labelText = kDarkGrey});
    // The instructions are the form's small print.
    for (auto* b : c_.array<QPushButton, 3>("cmsInstructions"))
        b->setFont(ScreenFont(7.5));
    // Runs after the small font is set because it breaks button captions by measuring them in the
    // button's own font; a later font change would leave the breaks in the wrong places.
    pages_ = FinishSheet(this, c_, kControls, QStringLiteral("pnlW4PersWkSht"),
                         {"lblPersWorkpt1", "lblPersWorkpt2"});
    // Blank is accepted too and is read as 0. The upper limit of 999 also caps the box at three
    // characters.
    AcceptCounts(c_.get<QLineEdit>("txtPersWkEnterDeps"), 0, 999);
    AcceptCounts(c_.get<QLineEdit>("txtChild"), 0, 999);
    setHoverColours();

    // Pages count from 0, so index 1 is the page headed "Page 2".
    connect(c_.get<QToolButton>("cmdW4Back_0"), &QToolButton::clicked, this,
            [this] { showPage(1); });
    connect(c_.get<QToolButton>("cmdW4Back_1"), &QToolButton::clicked, this,
            [this] { showPage(0); });
    connect(c_.get<QToolButton>("cmdPersWrkCalc_0"), &QToolButton::clicked, this,
            &PersonalAllowancesSheet::calculate);
    // Focus given to the sheet as a whole lands on line A's box.
    setFocusProxy(c_.widget("chkPersWkShtA_0"));
}

// Decides which texts turn blue under the pointer. The tick boxes go back to grey when the pointer
// leaves, but the captions of lines D and G have no leave action and stay blue until the pointer
// enters another control that greys them.
void PersonalAllowancesSheet::setHoverColours() {
    const QStringList childCare = {"lblPersWrkChildCare", "lblChildCare_0", "lblChildCare_1"};
    auto paintAll = [this](const QStringList& names, const QColor& colour) {
        for (const QString& name : names)
            Paint(c_.widget(name), colour);
    };
    // Each line's box, with the explanation labels beside it.
    const std::pair<const char*, QStringList> lines[] = {
        {"chkPersWkShtA_0", {"lblItem1"}},
        {"chkPersWkShtA_1", {"lblPart1of3", "lblPart2of3", "lblPart3of3"}},
        {"chkPersWkShtA_2", {"lblItem3"}},
        {"chkPersWkShtA_3", {}},
        {"chkPersWkShtA_4", {}},
    };
    // The actions copy w, labels, childCare and paintAll, since these locals are gone by the time
    // the pointer moves.
    for (const auto& [box, labels] : lines) {
        QWidget* w = c_.widget(box);
        OnHover(
            w,
            [=] {
                Paint(w, kHoverBlue);
                // Clears what lines D and G may have left blue: the three child care labels plus
                // line D's, four in all.
                paintAll(childCare + QStringList{"lblPersWrkNoDeps"}, kDarkGrey);
                paintAll(labels, kHoverBlue);
            },
            [=] {
                Paint(w, kDarkGrey);
                paintAll(labels, kDarkGrey);
            });
    }
    QWidget* lineD = c_.widget("lblPersWrkNoDeps");
    // Pointing at either the label or the box lights the label; the box's own text keeps its
    // colour.
    for (const char* name : {"lblPersWrkNoDeps", "txtPersWkEnterDeps"})
        OnHover(
            c_.widget(name), [lineD] { Paint(lineD, kHoverBlue); }, nullptr);
    OnHover(
        c_.widget("lblPersWrkChildCare"), [=] { paintAll(childCare, kHoverBlue); }, nullptr);
    // The total starts where the last explanation ends (1560 + 630 = 2190), so moving down onto it
    // clears the child care labels.
    OnHover(
        c_.widget("lblPersWrkTotal"), [=] { paintAll(childCare, kDarkGrey); }, nullptr);
    for (QPushButton* b : c_.array<QPushButton, 3>("cmsInstructions"))
        OnHover(
            b, [b] { Paint(b, kInstructionBlue); }, [b] { Paint(b, kDarkGrey); });
}

void PersonalAllowancesSheet::showPage(int index) {
    pages_->setCurrentIndex(index);
    // The page is switched first so that the box is in view when it takes the focus; the button
    // just clicked is now on the hidden page. Page 1 starts at line A and page 2 at line F, its
    // first tick box.
    c_.widget(index == 0 ? "chkPersWkShtA_0" : "chkPersWkShtA_3")->setFocus(Qt::OtherFocusReason);
}

// Reads the whole sheet afresh on each click, so no state has to follow the user's edits. With A
// and B ticked, 2 dependents and the child box blank, lines A to G go in as true, true, false, 2,
// false, false and 0.
void PersonalAllowancesSheet::calculate() {
    const auto ticks = c_.array<QCheckBox, 5>("chkPersWkShtA");
    w4::PersonalAllowancesEntries entries;
    entries.lineA = ticks[0]->isChecked();
    entries.lineB = ticks[1]->isChecked();
    entries.lineC = ticks[2]->isChecked();
    entries.lineD = CountIn(c_.widget("txtPersWkEnterDeps"));
    // The indexes cross over: element 4 is line E and element 3 is line F. Putting them in numeric
    // order would swap head of household with child care expenses.
    entries.lineE = ticks[4]->isChecked();
    entries.lineF = ticks[3]->isChecked();
    entries.lineG = CountIn(c_.widget("txtChild"));
    // Held by reference, so the assignment below changes the session's own record and not a copy.
    PayRecord& record = session_.record();
    // When no total comes back, the stored allowances stay as they were. A total of 0 is still a
    // value and is stored.
    if (const auto lineH = w4::PersonalAllowancesLineH(entries)) record.W4Allowances = *lineH;
    // Shows the stored figure rather than lineH, so the box agrees with the record in either case.
    ShowCount(c_.widget("lblTotalDepsClaim"), record.W4Allowances);
}

}  // namespace qm::ui
