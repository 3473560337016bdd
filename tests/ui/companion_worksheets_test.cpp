// The multiple check worksheet and the wage analysis, opened from the navigation bar.
#include <QAccessible>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPieSeries>
#include <QRadioButton>
#include <QtTest>

#include "ui/screens/main_worksheet.h"
#include "ui/shell/main_window.h"
#include "ui/shell/navigation_bar.h"
#include "ui_test_main.h"
#include "ui_test_support.h"

namespace qm::ui::test {

// Drives the whole program through its window: a test chooses a navigation item, types into the
// screen now in view, presses its buttons and reads the result from the widgets, and in places
// from the record in run_. The two companion screens are tied to the main worksheet in opposite
// directions: the check total flows into it as income, while the analysis reads the calculation
// made there. Going to another item or back changes what screenInView() returns, so the screen is
// looked up again after each such step. A refused action shows up as a message box, which
// takeMessage() finds.
class CompanionWorksheetsTest : public QObject, ProgramFixture {
    Q_OBJECT

    QString total() { return Find<QLineEdit>(screenInView(), "lblMultiTotal")->text(); }
    // The message box the screen left open, closed after reading.
    QMessageBox* takeMessage() {
        // Hidden boxes are passed over, so one that was dismissed but not yet deleted is not taken
        // for a new message.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
        // Null means no box is showing; callers check for it before they read the title or text.
        return nullptr;
    }

  private slots:
    // A new run and window for each test, so no total or calculation carries over from the one
    // before.
    void init() {
        run_ = std::make_unique<Run>();
        start();
    }
    // The window goes first, while the run it was started on still exists.
    void cleanup() {
        window_.reset();
        run_.reset();
    }

    // Two checks of different frequencies are brought to a month and added: 1000 at 26 a year is
    // 26000 / 12 = 2166.67, and the monthly 500 counts as it is, which makes 2666.67.
    void totalGoesToTheWorksheetAsMonthlyIncome() {
        chooseItem("Multi");
        QCOMPARE(screenInView()->objectName(), QStringLiteral("frmMultiCheck"));
        TypeInto(screenInView(), "txtCheck1", "1000");
        Click(screenInView(), "optSelectETW_0");
        TypeInto(screenInView(), "txtCheck2", "500");
        Click(screenInView(), "optSelectMonthly_1");
        Click(screenInView(), "cmdCalc");
        QCOMPARE(total(), QStringLiteral("$2,666.67"));
        QCOMPARE(run_->record.MultiCheckTotal, 2666.67_usd);

        // Leaving the screen is what hands the total over: the worksheet gets it as a plain number
        // without '$' or comma, with the monthly frequency selected to match.
        Click(screenInView(), "cmdGoBack");
        QCOMPARE(screenInView()->objectName(), QStringLiteral("frmMain"));
        auto* sheet = qobject_cast<MainWorksheet*>(screenInView());
        QCOMPARE(sheet->incomeEntry(), QStringLiteral("2666.67"));
        QVERIFY(Find<QRadioButton>(sheet, "optFrequency_3")->isChecked());
        QCOMPARE(sheet->hoursEntry(), QStringLiteral("173.33"));  // Monthly's hours, as a click
    }

    // The total is worked out from the amounts the boxes show when Calculate is pressed.
    void calculateUsesTheAmountShownNow() {
        // One weekly check: 100 x 52 / 12 = 433.33, and 200 gives 866.67. The frequency stays
        // selected between presses; only the amount changes.
        chooseItem("Multi");
        TypeInto(screenInView(), "txtCheck1", "100");
        Click(screenInView(), "optSelectWeek_0");
        Click(screenInView(), "cmdCalc");
        QCOMPARE(total(), QStringLiteral("$433.33"));
        TypeInto(screenInView(), "txtCheck1", "200");
        Click(screenInView(), "cmdCalc");
        QCOMPARE(total(), QStringLiteral("$866.67"));
        // An emptied box counts as zero even though its row still has a frequency, so the total
        // falls to $0.00 rather than keeping the last result.
        TypeInto(screenInView(), "txtCheck1", "");
        Click(screenInView(), "cmdCalc");
        QCOMPARE(total(), QStringLiteral("$0.00"));
    }

    void aCheckWithoutFrequencyIsRefusedWithAQuestion() {
        chooseItem("Multi");
        TypeInto(screenInView(), "txtCheck1", "100");
        Click(screenInView(), "optSelectWeek_0");
        Click(screenInView(), "cmdCalc");
        // The second row has an amount but no frequency, so it cannot be brought to a month.
        TypeInto(screenInView(), "txtCheck2", "50");
        Click(screenInView(), "cmdCalc");
        // The click has returned with the box still open, so the test can read the box directly,
        // without a timer to close it.
        QMessageBox* box = takeMessage();
        QVERIFY(box != nullptr);
        QCOMPARE(box->windowTitle(), QStringLiteral("Missed Check Frequency"));
        QCOMPARE(box->icon(), QMessageBox::Question);
        QCOMPARE(box->text(), QStringLiteral("You didn't select a frequency for one\nof the "
                                             "checks.  Recheck your entries\nand try again"));
        box->close();
        QCOMPARE(total(), QStringLiteral("$433.33"));  // as it was, not 433.33 without check 2
        QCOMPARE(run_->record.MultiCheckTotal, 433.33_usd);
    }

    // A screen reader user picks a check's frequency and presses Calculate, and hears the rows,
    // the options and the total by name.
    void usableThroughTheAccessibilityInterface() {
        chooseItem("Multi");
        QWidget* s = screenInView();
        // Object names count rows from 0 and the spoken names from 1, so the row ending in _2 is
        // heard as Check 3.
        QAccessibleInterface* row =
            QAccessible::queryAccessibleInterface(Find(s, "pnlMultiHoldCk_2"));
        QCOMPARE(row->text(QAccessible::Name), QStringLiteral("Check 3"));

        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Find(s, "txtCheck3"));
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Check 3"));
        TypeInto(s, "txtCheck3", "120");

        QAccessibleInterface* option =
            QAccessible::queryAccessibleInterface(Find(s, "optSelectTAW_2"));
        QCOMPARE(option->text(QAccessible::Name), QStringLiteral("Twice A Month"));
        // A press through the accessibility interface can take effect after doAction() returns, so
        // the result is polled for. The option must be checked before Calculate is pressed, or the
        // row would be refused for want of a frequency.
        option->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(Find<QRadioButton>(s, "optSelectTAW_2")->isChecked());
        QAccessibleInterface* calc = QAccessible::queryAccessibleInterface(Find(s, "cmdCalc"));
        calc->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

        QAccessibleInterface* result =
            QAccessible::queryAccessibleInterface(Find(s, "lblMultiTotal"));
        QCOMPARE(result->text(QAccessible::Name), QStringLiteral("Calculated Total"));
        // 120 twice a month is 240.
        QTRY_COMPARE(result->text(QAccessible::Value), QStringLiteral("$240.00"));
    }

    // Nothing has been calculated in this fresh run, so the analysis is refused and the main
    // worksheet stays in view.
    void analysisNeedsACalculationFirst() {
        QCOMPARE(screenInView()->objectName(), QStringLiteral("frmMain"));
        chooseItem("Analysis");
        QMessageBox* box = takeMessage();
        QVERIFY(box != nullptr);
        QCOMPARE(box->windowTitle(), QStringLiteral("Nothing to Work With!"));
        QCOMPARE(box->text(),
                 QStringLiteral("You have to make some calculations for me to analyze!"));
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        box->close();
        QCOMPARE(screenInView()->objectName(), QStringLiteral("frmMain"));
    }

    void analysisOfTheWorkedExampleWithItsChart() {
        TypeInto(screenInView(), "txtIncome", "500");
        Click(screenInView(), "optFrequency_0");
        Click(screenInView(), "optStatus_1");
        TypeIntoCombo(screenInView(), "cboExemptions", "1");
        TypeInto(screenInView(), "txtHours", "40");
        Click(screenInView(), "cmdToolBar_0");
        // Confirms the stub first, since the figures below are worked out from its amounts.
        QCOMPARE(Display(screenInView()), QString::fromLatin1(kWorkedExampleStub));

        chooseItem("Analysis");
        QWidget* s = screenInView();
        QCOMPARE(s->objectName(), QStringLiteral("frmAnalysis"));
        const auto figure = [s](int i) {
            return Find<QLineEdit>(s, QStringLiteral("lblOne_%1").arg(i))->text();
        };
        QCOMPARE(Find<QLabel>(s, "lblAnalysis_0")->text(),
                 QStringLiteral("Hourly Wage Before Taxes:"));
        // 500 over 40 hours.
        QCOMPARE(figure(0), QStringLiteral("$12.50"));
        QCOMPARE(figure(2), QStringLiteral("$10.05"));  // the check, 402.19, over 40 hours
        QCOMPARE(figure(4), QStringLiteral("19.56%"));  // 97.81 of 500
        // 500 a week over 52 weeks.
        QCOMPARE(figure(8), QStringLiteral("$26,000.00"));

        // The chart comes from the module loaded on first use, so it is found by name.
        auto* view = qobject_cast<QChartView*>(Find(s, "chtWhereThePayGoes"));
        QVERIFY(view != nullptr);
        auto* pie = qobject_cast<QPieSeries*>(view->chart()->series().first());
        QVERIFY(pie != nullptr);
        // The slices add up to the gross pay: check 402.19, federal tax 59.56 and FICA 38.25 make
        // 500.00.
        QCOMPARE(pie->sum(), 500.0);
        // The description carries the chart's figures as text for a screen reader; 59.56 of 500 is
        // 11.9%.
        QVERIFY(
            view->accessibleDescription().contains(QStringLiteral("Federal tax $59.56 (11.9%)")));
        QVERIFY(view->accessibleDescription().contains(
            QStringLiteral("Net check after pre-tax amounts $402.19")));

        // Each legend entry shows whole, in the font the screens are laid out in: the legend
        // draws a cut entry with an ellipsis at its end.
        QApplication::processEvents();
        QStringList shown;
        // Graphics items are not QObjects in general, hence dynamic_cast; the scene yields the
        // text as drawn, while a marker's label() stays whole even when its entry is cut.
        for (const QGraphicsItem* item : view->scene()->items()) {
            if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item))
                shown << text->toPlainText();
        }
        for (const QLegendMarker* marker : view->chart()->legend()->markers())
            QVERIFY2(shown.contains(marker->label()),
                     qPrintable(marker->label() + QStringLiteral(" is shown as: ") +
                                shown.join(QStringLiteral(" | "))));
        // and the pie keeps room beside it.
        const QRectF pieArea = view->chart()->plotArea();
        // The shorter side of the plot area limits the pie's diameter, so that side is measured: a
        // 600-wide chart needs at least 120.
        QVERIFY2(std::min(pieArea.width(), pieArea.height()) >= view->width() / 5.0,
                 qPrintable(QStringLiteral("pie in %1x%2 of a %3-wide chart")
                                .arg(pieArea.width())
                                .arg(pieArea.height())
                                .arg(view->width())));
    }
};

}  // namespace qm::ui::test

// The .moc include below has to follow the class, because the generated code needs its full
// definition.
QUILLMARK_UI_TEST(companion_worksheets, qm::ui::test::CompanionWorksheetsTest);
#include "companion_worksheets_test.moc"
