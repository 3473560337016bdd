// The shared screen builder: a table of controls becomes named, placed, captioned widgets.
#include "ui/widgets/screen_builder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include "ui/widgets/controls.h"
#include "ui/widgets/money_edit.h"
#include "ui_test_main.h"

namespace qm::ui::test {

namespace {
using K = ControlKind;
constexpr ControlSpec kTable[] = {
    {"lblPay", K::kLabel, {150, 150}, "&Pay", "", "txtPay"},
    {"txtPay", K::kMoneyBox, {1500, 150, 1200, 285}, "Pay", "Enter the pay."},
    {"pnlCheck", K::kPanel, {150, 600, 3000, 900}, "Check 1"},
    {"optKind_0", K::kOption, {45, 45, 1000, 255}, "Weekly", "", {}, "pnlCheck", "kind"},
    {"optKind_1", K::kOption, {45, 345, 1000, 255}, "Monthly", "", {}, "pnlCheck", "kind"},
    {"chkMore_0", K::kCheck, {150, 1650, 1500, 255}, "Bonus", "", {}, {}, "more"},
    {"chkMore_1", K::kCheck, {1650, 1650, 1500, 255}, "Tips", "", {}, {}, "more"},
    {"txtTotal", K::kResult, {150, 2100, 1200, 285}, "Total", "", {}, {}, {}, kHidden},
};
}  // namespace

class ScreenBuilderTest : public QObject {
    Q_OBJECT

  private slots:
    void twipsFollowTheLogicalResolution() {
        QCOMPARE(TwipsAt(1440, 96), 96);
        QCOMPARE(TwipsAt(8685, 96), 579);  // the main window at 96 dots an inch
        QCOMPARE(TwipsAt(8685, 144), 869);
        QCOMPARE(TwipsAt(7, 96), 0);
        QCOMPARE(TwipsAt(8, 96), 1);
        QCOMPARE(Twips(1440), qRound(LogicalDpi()));
    }

    void tableBecomesNamedPlacedWidgets() {
        QWidget screen;
        const ScreenControls c = BuildScreen(&screen, kTable, {QColor(255, 255, 128), nullptr});
        auto* pay = c.get<EntryBox>("txtPay");
        QCOMPARE(pay->objectName(), QStringLiteral("txtPay"));
        QCOMPARE(pay->geometry(), TwipsRect(1500, 150, 1200, 285));
        QCOMPARE(pay->toolTip(), QStringLiteral("Enter the pay."));
        QCOMPARE(pay->accessibleName(), QStringLiteral("Pay"));
        auto* label = c.get<QLabel>("lblPay");
        QCOMPARE(label->buddy(), pay);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 255, 128));
        QCOMPARE(label->accessibleName(), QStringLiteral("Pay"));

        // Options in a panel are placed relative to it and exclusive; check boxes are not.
        const auto kinds = c.array<QRadioButton, 2>("optKind");
        QCOMPARE(kinds[1]->parentWidget(), c.widget("pnlCheck"));
        QCOMPARE(kinds[1]->pos(), QPoint(Twips(45), Twips(345)));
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
