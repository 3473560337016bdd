// The multiple check worksheet and the wage analysis, opened from the navigation bar.
#include <QAccessible>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPieSeries>
#include <QRadioButton>
#include <QtTest>

#include "ui/main_window.h"
#include "ui/main_worksheet.h"
#include "ui/navigation_bar.h"
#include "ui_test_support.h"

namespace qm::ui::test {

class CompanionWorksheetsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Run> run_;
    std::unique_ptr<MainWindow> window_;

    MainWindow* start() {
        window_ = std::make_unique<MainWindow>(*run_->session);
        window_->setSoundsEnabled(false);
        if (!Activate(window_.get())) qFatal("the main window did not become active");
        return window_.get();
    }
    QWidget* screen() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QMdiSubWindow* sub : window_->mdiArea()->subWindowList())
            if (sub->isVisible()) return sub->widget();
        return nullptr;
    }
    void chooseItem(const QString& key) {
        NavigationItem* item = window_->navigationBar()->item(key);
        QVERIFY(item != nullptr);
        window_->navigationBar()->setCurrentWidget(item->parentWidget());
        QTest::mouseClick(item, Qt::LeftButton);
    }
    QString total() { return Find<QLineEdit>(screen(), "lblMultiTotal")->text(); }
    // The message box the screen left open, closed after reading.
    QMessageBox* takeMessage() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
        return nullptr;
    }

  private slots:
    void init() {
        run_ = std::make_unique<Run>();
        start();
    }
    void cleanup() {
        window_.reset();
        run_.reset();
    }

    void totalGoesToTheWorksheetAsMonthlyIncome() {
        chooseItem("Multi");
        QCOMPARE(screen()->objectName(), QStringLiteral("frmMultiCheck"));
        TypeInto(screen(), "txtCheck1", "1000");
        Click(screen(), "optSelectETW_0");
        TypeInto(screen(), "txtCheck2", "500");
        Click(screen(), "optSelectMonthly_1");
        Click(screen(), "cmdCalc");
        QCOMPARE(total(), QStringLiteral("$2,666.67"));
        QCOMPARE(run_->record.MultiCheckTotal, 2666.67_usd);

        Click(screen(), "cmdGoBack");
        QCOMPARE(screen()->objectName(), QStringLiteral("frmMain"));
        auto* sheet = qobject_cast<MainWorksheet*>(screen());
        QCOMPARE(sheet->incomeEntry(), QStringLiteral("2666.67"));
        QVERIFY(Find<QRadioButton>(sheet, "optFrequency_3")->isChecked());
        QCOMPARE(sheet->hoursEntry(), QStringLiteral("173.33"));  // Monthly's hours, as a click
    }

    // The total is worked out from the amounts the boxes show when Calculate is pressed.
    void calculateUsesTheAmountShownNow() {
        chooseItem("Multi");
        TypeInto(screen(), "txtCheck1", "100");
        Click(screen(), "optSelectWeek_0");
        Click(screen(), "cmdCalc");
        QCOMPARE(total(), QStringLiteral("$433.33"));
        TypeInto(screen(), "txtCheck1", "200");
        Click(screen(), "cmdCalc");
        QCOMPARE(total(), QStringLiteral("$866.67"));
        TypeInto(screen(), "txtCheck1", "");
        Click(screen(), "cmdCalc");
        QCOMPARE(total(), QStringLiteral("$0.00"));
    }

    void aCheckWithoutFrequencyIsRefusedWithAQuestion() {
        chooseItem("Multi");
        TypeInto(screen(), "txtCheck1", "100");
        Click(screen(), "optSelectWeek_0");
        Click(screen(), "cmdCalc");
        TypeInto(screen(), "txtCheck2", "50");
        Click(screen(), "cmdCalc");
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
        QWidget* s = screen();
        QAccessibleInterface* row =
            QAccessible::queryAccessibleInterface(Find(s, "pnlMultiHoldCk_2"));
        QCOMPARE(row->text(QAccessible::Name), QStringLiteral("Check 3"));

        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Find(s, "txtCheck3"));
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Check 3"));
        TypeInto(s, "txtCheck3", "120");

        QAccessibleInterface* option =
            QAccessible::queryAccessibleInterface(Find(s, "optSelectTAW_2"));
        QCOMPARE(option->text(QAccessible::Name), QStringLiteral("Twice A Month"));
        option->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(Find<QRadioButton>(s, "optSelectTAW_2")->isChecked());
        QAccessibleInterface* calc = QAccessible::queryAccessibleInterface(Find(s, "cmdCalc"));
        calc->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

        QAccessibleInterface* result =
            QAccessible::queryAccessibleInterface(Find(s, "lblMultiTotal"));
        QCOMPARE(result->text(QAccessible::Name), QStringLiteral("Calculated Total"));
        QTRY_COMPARE(result->text(QAccessible::Value), QStringLiteral("$240.00"));
    }

    void analysisNeedsACalculationFirst() {
        QCOMPARE(screen()->objectName(), QStringLiteral("frmMain"));
        chooseItem("Analysis");
        QMessageBox* box = takeMessage();
        QVERIFY(box != nullptr);
        QCOMPARE(box->windowTitle(), QStringLiteral("Nothing to Work With!"));
        QCOMPARE(box->text(),
                 QStringLiteral("You have to make some calculations for me to analyze!"));
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        box->close();
        QCOMPARE(screen()->objectName(), QStringLiteral("frmMain"));
    }

    void analysisOfTheWorkedExampleWithItsChart() {
        TypeInto(screen(), "txtIncome", "500");
        Click(screen(), "optFrequency_0");
        Click(screen(), "optStatus_1");
        TypeIntoCombo(screen(), "cboExemptions", "1");
        TypeInto(screen(), "txtHours", "40");
        Click(screen(), "cmdToolBar_0");
        QCOMPARE(Display(screen()), QString::fromLatin1(kWorkedExampleStub));

        chooseItem("Analysis");
        QWidget* s = screen();
        QCOMPARE(s->objectName(), QStringLiteral("frmAnalysis"));
        const auto figure = [s](int i) {
            return Find<QLineEdit>(s, QStringLiteral("lblOne_%1").arg(i))->text();
        };
        QCOMPARE(Find<QLabel>(s, "lblAnalysis_0")->text(),
                 QStringLiteral("Hourly Wage Before Taxes:"));
        QCOMPARE(figure(0), QStringLiteral("$12.50"));
        QCOMPARE(figure(2), QStringLiteral("$10.05"));  // the check, 402.19, over 40 hours
        QCOMPARE(figure(4), QStringLiteral("19.56%"));  // 97.81 of 500
        QCOMPARE(figure(8), QStringLiteral("$26,000.00"));

        // The chart comes from the module loaded on first use, so it is found by name.
        auto* view = qobject_cast<QChartView*>(Find(s, "chtWhereThePayGoes"));
        QVERIFY(view != nullptr);
        auto* pie = qobject_cast<QPieSeries*>(view->chart()->series().first());
        QVERIFY(pie != nullptr);
        QCOMPARE(pie->sum(), 500.0);
        QVERIFY(
            view->accessibleDescription().contains(QStringLiteral("Federal tax $59.56 (11.9%)")));
        QVERIFY(view->accessibleDescription().contains(
            QStringLiteral("Net check after pre-tax amounts $402.19")));
    }
};

}  // namespace qm::ui::test

QTEST_MAIN(qm::ui::test::CompanionWorksheetsTest)
#include "companion_worksheets_test.moc"
