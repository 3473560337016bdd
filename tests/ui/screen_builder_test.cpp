// The shared screen builder: a table of controls becomes named, placed, captioned widgets.
#include "ui/widgets/screen_builder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>
#include <algorithm>
#include <string_view>

#include "ui/widgets/controls.h"
#include "ui/widgets/money_edit.h"
#include "ui_test_main.h"

namespace qm::ui::test {

namespace {
using K = ControlKind;
constexpr ControlRow kTable[] = {
    {.name = "lblPay",
     .kind = K::kLabel,
     .place = {150, 150},
     .caption = "&Pay",
     .buddy = "txtPay"},
    {.name = "txtPay",
     .kind = K::kMoneyBox,
     .place = {1500, 150, 1200, 285},
     .caption = "Pay",
     .hint = "Enter the pay."},
    {.name = "pnlCheck", .kind = K::kPanel, .place = {150, 600, 3000, 900}, .caption = "Check 1"},
    {.name = "optKind_0",
     .kind = K::kOption,
     .place = {45, 45, 1000, 255},
     .caption = "Weekly",
     .parent = "pnlCheck",
     .group = "kind"},
    {.name = "optKind_1",
     .kind = K::kOption,
     .place = {45, 345, 1000, 255},
     .caption = "Monthly",
     .parent = "pnlCheck",
     .group = "kind"},
    {.name = "chkMore_0",
     .kind = K::kCheck,
     .place = {150, 1650, 1500, 255},
     .caption = "Bonus",
     .group = "more"},
    {.name = "chkMore_1",
     .kind = K::kCheck,
     .place = {1650, 1650, 1500, 255},
     .caption = "Tips",
     .group = "more"},
    {.name = "txtTotal",
     .kind = K::kResult,
     .place = {150, 2100, 1200, 285},
     .caption = "Total",
     .flags = kHidden},
};

// A flag, buddy or group a kind does not take is refused while the table compiles (BuildScreen's
// ControlTable checks each row with RowFits); these are the rows it refuses and takes.
struct FitCase {
    ControlRow row;
    bool fits;
};
constexpr FitCase kFitCases[] = {
    {{.name = "lbl", .kind = K::kLabel, .flags = kWordWrap | kAlignRight | kHidden}, true},
    {{.name = "lbl", .kind = K::kLabel, .flags = kPassword}, false},
    {{.name = "lbl", .kind = K::kLabel, .group = "g"}, false},
    {{.name = "txt", .kind = K::kTextBox, .flags = kPassword | kAlignCentre | kReadOnly}, true},
    {{.name = "txt", .kind = K::kMoneyBox, .flags = kWordWrap}, false},
    {{.name = "txt", .kind = K::kTextBox, .buddy = "lbl"}, false},
    {{.name = "res", .kind = K::kResult, .flags = kAlignRight}, true},
    {{.name = "res", .kind = K::kResult, .flags = kPassword}, false},
    {{.name = "rtf", .kind = K::kDisplay, .flags = kReadOnly}, true},
    {{.name = "rtf", .kind = K::kDisplay, .flags = kAlignCentre}, false},
    {{.name = "opt", .kind = K::kOption, .group = "g", .flags = kHidden}, true},
    {{.name = "opt", .kind = K::kOption, .flags = kAlignRight}, false},
    {{.name = "chk", .kind = K::kCheck, .group = "g"}, true},
    {{.name = "cmd", .kind = K::kButton, .group = "g"}, false},
    {{.name = "cmd", .kind = K::kButton, .flags = kWordWrap}, true},  // the screen wraps it
    {{.name = "cmd", .kind = K::kButton, .flags = kAlignRight}, false},
    {{.name = "pnl", .kind = K::kPanel, .flags = kReadOnly}, false},
    {{.name = "", .kind = K::kPanel}, false},
};
constexpr bool AllCasesAsExpected() {
    for (const FitCase& c : kFitCases)
        if (RowFits(c.row) != c.fits) return false;
    return true;
}
static_assert(AllCasesAsExpected());

// Numbered texts and joined rows, as the screens make their repeated rows.
constexpr Numbered<3> kNumberedNames("optKind_#", 1);
static_assert(std::string_view(kNumberedNames[0]) == "optKind_1");
static_assert(std::string_view(kNumberedNames[2]) == "optKind_3");
constexpr auto kJoined = JoinRows(std::to_array(kTable), std::array<ControlRow, 1>{{{
                                                             .name = "lblLast",
                                                             .kind = K::kLabel,
                                                         }}});
static_assert(kJoined.size() == std::size(kTable) + 1);
static_assert(std::string_view(kJoined.back().name) == "lblLast");
static_assert(std::string_view(kJoined.front().name) == "lblPay");

}  // namespace

class ScreenBuilderTest : public QObject {
    Q_OBJECT

  private slots:
    // The same cases at run time, so a failure names the row.
    void rowsAreCheckedAgainstTheirKind() {
        for (const FitCase& c : kFitCases)
            QVERIFY2(RowFits(c.row) == c.fits, qPrintable(QStringLiteral("%1 kind %2 flags %3")
                                                              .arg(QLatin1String(c.row.name))
                                                              .arg(int(c.row.kind))
                                                              .arg(c.row.flags)));
    }

    void twipsFollowTheLogicalResolution() {
        QCOMPARE(TwipsAt(1440, 96), 96);
        QCOMPARE(TwipsAt(8685, 96), 579);  // the main window at 96 dots an inch
        QCOMPARE(TwipsAt(8685, 144), 869);
        QCOMPARE(TwipsAt(7, 96), 0);
        QCOMPARE(TwipsAt(8, 96), 1);
        QCOMPARE(Twips(1440), qRound(LogicalDpi()));
    }

    // The grid spreads by the font's letter width and line spacing against the design face's
    // 6 x 13 pixels, and never shrinks below the design.
    void gridFollowsTheFont() {
        QFont font = ScreenFont(8.25);
        const QFontMetricsF metrics(font);
        const double letters = metrics.horizontalAdvance(QStringLiteral(
                                   "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")) /
                               52;
        const TwipsGrid grid = TwipsGrid::For(font);
        QCOMPARE(grid.xScale(), std::max(1.0, letters / 6.0));
        QCOMPARE(grid.yScale(), std::max(1.0, metrics.lineSpacing() / 13.0));
        // Twice the point size, twice the grid (once past the design's own size).
        QFont large = font;
        large.setPointSizeF(font.pointSizeF() * 4);
        const TwipsGrid four = TwipsGrid::For(large);
        QVERIFY(four.xScale() > 2 * grid.xScale() - 0.2);
        QVERIFY(four.yScale() > 2 * grid.yScale() - 0.2);
        QVERIFY(four.x(1440) > 2 * grid.x(1440));
        // A tiny face keeps the design's grid.
        QFont tiny = font;
        tiny.setPointSizeF(2);
        QCOMPARE(TwipsGrid::For(tiny).x(1440), Twips(1440));
        QCOMPARE(TwipsGrid::For(tiny).y(1440), Twips(1440));
        // Edges meet on the grid where they meet in twips.
        const QRect left = four.rect(0, 0, 333, 100);
        const QRect right = four.rect(333, 0, 333, 100);
        QCOMPARE(left.right() + 1, right.left());
    }

    void tableBecomesNamedPlacedWidgets() {
        QWidget screen;
        const ScreenControls c = BuildScreen(&screen, kTable, {QColor(255, 255, 128), nullptr});
        auto* pay = c.get<EntryBox>("txtPay");
        QCOMPARE(pay->objectName(), QStringLiteral("txtPay"));
        // On the grid of the screen's font.
        QCOMPARE(pay->geometry(), TwipsGrid::For(screen.font()).rect(1500, 150, 1200, 285));
        QCOMPARE(pay->toolTip(), QStringLiteral("Enter the pay."));
        QCOMPARE(pay->accessibleName(), QStringLiteral("Pay"));
        auto* label = c.get<QLabel>("lblPay");
        QCOMPARE(label->buddy(), pay);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 255, 128));
        QCOMPARE(label->accessibleName(), QStringLiteral("Pay"));

        // Options in a panel are placed relative to it and exclusive; check boxes are not.
        const auto kinds = c.array<QRadioButton, 2>("optKind");
        QCOMPARE(kinds[1]->parentWidget(), c.widget("pnlCheck"));
        const TwipsGrid grid = TwipsGrid::For(screen.font());
        QCOMPARE(kinds[1]->pos(), QPoint(grid.x(45), grid.y(345)));
        QCOMPARE(c.group("kind")->id(kinds[1]), 1);
        kinds[0]->setChecked(true);
        kinds[1]->setChecked(true);
        QVERIFY(!kinds[0]->isChecked());
        const auto more = c.array<QCheckBox, 2>("chkMore");
        more[0]->setChecked(true);
        more[1]->setChecked(true);
        QVERIFY(more[0]->isChecked());
        QVERIFY(!c.group("more")->exclusive());

        QVERIFY(c.get<QLineEdit>("txtTotal")->isReadOnly());
        QVERIFY(c.widget("txtTotal")->isHidden());
        QCOMPARE(c.widget("pnlCheck")->accessibleName(), QStringLiteral("Check 1"));

        // Keyboard order is the table's order.
        auto nextTab = [](QWidget* w) {
            do
                w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus));
            return w;
        };
        QCOMPARE(nextTab(pay), kinds[0]);
        QCOMPARE(nextTab(kinds[1]), more[0]);
    }
};

}  // namespace qm::ui::test

QUILLMARK_UI_TEST(screen_builder, qm::ui::test::ScreenBuilderTest);
#include "screen_builder_test.moc"
