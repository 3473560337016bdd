// The local tax and raise dialog: its entries read by Calculate, its OK buttons and the raise.
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QtTest>

#include "files/saved_inputs.h"
#include "ui/screens/local_tax_raise_dialog.h"
#include "ui/screens/main_worksheet.h"
#include "ui_test_main.h"
#include "ui_test_support.h"

// Plays a user at the worksheet and its local tax and raise dialog: text is typed and buttons are
// clicked by object name, then the results are read back from the pay record, the settings and the
// text of the stub. A test may write settings first, then opens the worksheet, which starts the
// main window, and reaches the dialog through that window. Calculate on the worksheet and the
// dialog's OK buttons are separate ways into the same record, so tests press one, the other or
// both to show which of them sets a value. The run and the window are shared fixture state,
// renewed around each test and each data row.
Q_DECLARE_METATYPE(qm::Currency)

namespace qm::ui::test {

// The dialog as the program has it: opened by the main window over its worksheet.
class LocalTaxRaiseTest : public QObject, ProgramFixture {
    Q_OBJECT

    // The main window afresh and the worksheet it opens.
    MainWorksheet* openWorksheet() {
        // Settings a test wants restored must be written before this call, since the worksheet
        // takes them up as it opens.
        start();
        return window_->worksheet();
    }
    // Asked of the window each time and not kept by the fixture: the seal deletes the dialog and
    // the window then makes another, so a pointer held across that would dangle.
    LocalTaxRaiseDialog* dialog() { return window_->localTaxDialog(); }
    // Lines count from 0: gross pay is 0, local tax 6, total deductions 11. An index past the end
    // gives an empty string, so a short stub fails the comparison and does not crash.
    QString stubLine(int index) { return Display(window_->worksheet()).split('\n').value(index); }

  private slots:
    // Qt Test calls this before each test and each data row, so no entry or tick carries over. The
    // window is left to openWorksheet, which leaves room to write settings in between.
    void init() { run_ = std::make_unique<Run>(); }
    void cleanup() {
        // The window works on the run's session, so it must go before the run does.
        window_.reset();
        run_.reset();
    }

    // The percent box and check boxes as Calculate reads them.
    void localTaxThroughCalculate_data() {
        QTest::addColumn<QString>("income");
        QTest::addColumn<QString>("rate401k");
        QTest::addColumn<QString>("preTax");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QString>("localLine");
        // A column of this type, and the fetch of it, need the metatype declared at the top of the
        // file.
        QTest::addColumn<Currency>("localTax");
        QTest::newRow("2 percent of gross only")
            << "1000"
            << ""
            << ""
            << "2" << QList<int>{0} << "Local Tax: \t$20.00" << 20_usd;
        // 5% of 1000 is 50, and 100 more comes off before tax: 850 at 1.5% is 12.75.
        QTest::newRow("1.5 percent of gross less 401k and pre-tax")
            << "1000"
            << "5"
            << "100"
            << "1.5" << QList<int>{1, 2} << "Local Tax: \t$12.75" << 12.75_usd;
        // The stub rounds to cents, but the record must hold 3.3333, so the two are compared
        // separately.
        QTest::newRow("1 percent of 333.33 keeps four places")
            << "333.33"
            << ""
            << ""
            << "1" << QList<int>{0} << "Local Tax: \t$3.33" << 3.3333_usd;
        QTest::newRow("empty percent is no local tax")
            << "1000"
            << ""
            << ""
            << "" << QList<int>{0} << "Local Tax: \t$0.00" << 0_usd;
    }
    void localTaxThroughCalculate() {
        QFETCH(QString, income);
        QFETCH(QString, rate401k);
        QFETCH(QString, preTax);
        QFETCH(QString, percent);
        QFETCH(QList<int>, ticked);
        QFETCH(QString, localLine);
        QFETCH(Currency, localTax);
        MainWorksheet* w = openWorksheet();
        TypeInto(w, "txtIncome", income);
        TypeInto(w, "txt401k", rate401k);
        TypeInto(w, "txtPreTax", preTax);

        Click(w, "cmdAdditional_0");
        LocalTaxRaiseDialog* d = dialog();
        QVERIFY(d->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(d));
        TypeInto(d, "txtTaxPerCnt", percent);
        // A click toggles, so this counts on the boxes starting unticked, as they do in a new run.
        for (int box : ticked)
            Click(d, QStringLiteral("chkAddGross_%1").arg(box));
        // The dialog's OK is not pressed: Calculate has to take the percent and the ticks from the
        // dialog as it stands.
        QVERIFY(Activate(w));
        Click(w, "cmdToolBar_0");
        QCOMPARE(stubLine(6), localLine);
        QCOMPARE(run_->record.LocalTax, localTax);
        // The setting keeps the text as typed, such as 1.5, and not the rate worked out from it.
        QCOMPARE(run_->settings->read("Settings", "Local", ""), percent.toStdString());
    }

    void totalDeductionsIncludeTheUnroundedLocalTax() {
        MainWorksheet* w = openWorksheet();
        TypeInto(w, "txtIncome", "333.33");
        Click(w, "cmdAdditional_0");
        TypeInto(dialog(), "txtTaxPerCnt", "1");
        Click(dialog(), "chkAddGross_0");
        QVERIFY(Activate(w));
        Click(w, "cmdToolBar_0");
        const PayRecord& r = run_->record;
        // The exact 3.3333 is added and the sum formatted once, so a total built from the 3.33 on
        // the stub is not what is asked for here.
        const Currency total = r.Deduction401k + r.FicaTax + r.FederalTax + r.StateTax + 3.3333_usd;
        QCOMPARE(stubLine(11), QString::fromStdString(" Total Ded: \t" + FormatCurrency(total)));
    }

    // The local tax OK: rate by the percent rule, wage base in the dialog's own order.
    void localTaxOk_data() {
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("base");
        QTest::addColumn<QList<bool>>("tickedAfter");
        QTest::newRow("2 is a percentage")
            << "2" << QList<int>{0} << 0.02 << 1 << QList<bool>{true, false, false, false};
        QTest::newRow("0.02 is a fraction")
            << "0.02" << QList<int>{0} << 0.02 << 1 << QList<bool>{true, false, false, false};
        // A blank percent changes only the rate; the ticked box still gives base 1.
        QTest::newRow("blank is 0")
            << "" << QList<int>{0} << 0.0 << 1 << QList<bool>{true, false, false, false};
        QTest::newRow("gross only unticks the two others")
            << "1" << QList<int>{1, 2, 0} << 0.01 << 1 << QList<bool>{true, false, false, false};
        QTest::newRow("less 401k unticks gross only")
            << "1" << QList<int>{0, 1} << 0.01 << 2 << QList<bool>{false, true, false, false};
        QTest::newRow("less 401k and pre-tax is 4")
            << "1" << QList<int>{1, 2} << 0.01 << 4 << QList<bool>{false, true, true, false};
        QTest::newRow("deps deduction alone is 5")
            << "1" << QList<int>{3} << 0.01 << 5 << QList<bool>{false, false, false, true};
        // Box 3 stays ticked beside box 1, yet the base is 2: less 401k is preferred to the deps
        // deduction when both are on.
        QTest::newRow("deps deduction gives way to less 401k")
            << "1" << QList<int>{3, 1} << 0.01 << 2 << QList<bool>{false, true, false, true};
    }
    void localTaxOk() {
        QFETCH(QString, percent);
        QFETCH(QList<int>, clicks);
        QFETCH(double, rate);
        QFETCH(int, base);
        QFETCH(QList<bool>, tickedAfter);
        MainWorksheet* w = openWorksheet();
        Click(w, "cmdAdditional_0");
        LocalTaxRaiseDialog* d = dialog();
        TypeInto(d, "txtTaxPerCnt", percent);
        // The order of clicks is part of the case, because box 0 and boxes 1 and 2 untick each
        // other. Clicks 1, 2, 0 leave only box 0, while 0, 1 leave only box 1.
        for (int box : clicks)
            Click(d, QStringLiteral("chkAddGross_%1").arg(box));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(Find<QCheckBox>(d, QStringLiteral("chkAddGross_%1").arg(i))->isChecked(),
                     tickedAfter[i]);
        Click(d, "cmdExit_0");
        QVERIFY(!d->isVisible());
        QCOMPARE(run_->record.LocalTaxRate, rate);
        // The column is an int and the record's field 16 bits wide; the cast gives the comparison
        // one type.
        QCOMPARE(run_->record.LocalTaxBase, std::int16_t(base));
    }

    void baseFiveFromOkStandsThroughCalculate() {
        MainWorksheet* w = openWorksheet();
        Click(w, "cmdAdditional_0");
        TypeInto(dialog(), "txtTaxPerCnt", "1");
        Click(dialog(), "chkAddGross_3");
        // OK stores base 5 before any income is entered. The Calculate that follows must keep it
        // and tax 1000 at 1%.
        Click(dialog(), "cmdExit_0");
        QVERIFY(Activate(w));
        TypeInto(w, "txtIncome", "1000");
        Click(w, "cmdToolBar_0");
        QCOMPARE(run_->record.LocalTaxBase, std::int16_t{5});
        // No state: no state exemption amount, so the whole gross is taxed.
        QCOMPARE(run_->record.LocalTax, 10_usd);
    }

    // Old 12.50 an hour (500 for 40 hours restored by the worksheet).
    void raiseByPercentageAndByNewWage() {
        // Must come before the worksheet opens, or there would be nothing to restore and no old
        // wage of 500 / 40 = 12.50.
        run_->settings->write("Settings", "IncAmt", "500");
        run_->settings->write("Settings", "Hours", "40");
        MainWorksheet* w = openWorksheet();
        Click(w, "cmdToolBar_0");
        QVERIFY(Find(w, "cmdAdditional_1")->isVisible());
        LocalTaxRaiseDialog* d = dialog();

        Click(w, "cmdAdditional_1");
        QCOMPARE(Find<QLineEdit>(d, "lblOldShow")->text(), QStringLiteral("$12.50"));
        // 3 is taken as 3%: the box is rewritten as 0.03, the new wage is 12.50 * 1.03 = 12.875,
        // and 40 hours of it make 515.
        TypeInto(d, "txtRaise_0", "3");
        Click(d, "cmdExit_2");
        QCOMPARE(Find<QLineEdit>(d, "txtRaise_0")->text(), QStringLiteral("0.03"));
        QCOMPARE(Find<QLineEdit>(d, "txtRaise_1")->text(), QStringLiteral("12.875"));
        QCOMPARE(run_->record.GrossPay, 515_usd);
        QCOMPARE(stubLine(0), QStringLiteral("Gross Pay: \t$515.00"));
        // The raise changes the gross pay and the stub but leaves the income box alone, which is
        // why a later Calculate can return to 500.
        QCOMPARE(w->incomeEntry(), QStringLiteral("500"));
        QVERIFY(!d->isVisible());

        // A New wage still in its box decides the gross pay.
        Click(w, "cmdAdditional_1");
        // The new wage box still holds 12.875 from the first raise, so the 5 typed here has no
        // effect on the gross: 12.875 * 40 is 515 again.
        TypeInto(d, "txtRaise_0", "5");
        Click(d, "cmdExit_2");
        QCOMPARE(run_->record.GrossPay, 515_usd);

        Click(w, "cmdAdditional_1");
        // With the box emptied the percentage counts again. It applies to the old 12.50 and not to
        // the raised wage: 12.50 * 1.05 = 13.125, and 40 hours make 525.
        TypeInto(d, "txtRaise_1", "");
        Click(d, "cmdExit_2");
        QCOMPARE(Find<QLineEdit>(d, "txtRaise_1")->text(), QStringLiteral("13.125"));
        QCOMPARE(run_->record.GrossPay, 525_usd);

        // The worksheet's own Calculate goes back to the income box.
        QVERIFY(Activate(w));
        Click(w, "cmdToolBar_0");
        QCOMPARE(run_->record.GrossPay, 500_usd);
    }

    // Old is worked out when the raise page opens, from what the worksheet shows then; the
    // dialog made before (by the local tax button, with income 0) does not keep an older wage.
    void oldWageFollowsTheWorksheet() {
        MainWorksheet* w = openWorksheet();
        // Makes the dialog while there is no income yet, so a wage worked out only at its creation
        // would be wrong below.
        Click(w, "cmdAdditional_0");
        QVERIFY(Activate(w));
        // 1000 over 40 hours is 25.00 an hour; 3% more is 25.75, and 40 hours of that are 1030.
        TypeInto(w, "txtIncome", "1000");
        TypeInto(w, "txtHours", "40");
        Click(w, "cmdToolBar_0");
        Click(w, "cmdAdditional_1");
        LocalTaxRaiseDialog* d = dialog();
        auto* old = Find<QLineEdit>(d, "lblOldShow");
        QCOMPARE(old->text(), QStringLiteral("$25.00"));
        // A screen reader reads the wage as the field's value, named "Old".
        QCOMPARE(AccessibleValue(old), QStringLiteral("$25.00"));
        QCOMPARE(old->accessibleName(), QStringLiteral("Old"));
        TypeInto(d, "txtRaise_0", "3");
        Click(d, "cmdExit_2");
        QCOMPARE(Find<QLineEdit>(d, "txtRaise_1")->text(), QStringLiteral("25.75"));
        QCOMPARE(run_->record.GrossPay, 1030_usd);
    }

    void raiseWithoutOldWageAppliesThePercentageToGross() {
        MainWorksheet* w = openWorksheet();
        TypeInto(w, "txtIncome", "500");
        Click(w, "optFrequency_4");  // a bonus has no hours, so no hourly wage
        Click(w, "cmdToolBar_0");
        Click(w, "cmdAdditional_1");
        LocalTaxRaiseDialog* d = dialog();
        QCOMPARE(Find<QLineEdit>(d, "lblOldShow")->text(), QString());
        TypeInto(d, "txtRaise_0", "3");
        Click(d, "cmdExit_2");
        // With no hourly wage to raise, the new wage stays blank and the 3% goes straight onto the
        // gross: 500 * 1.03 = 515.
        QCOMPARE(Find<QLineEdit>(d, "txtRaise_1")->text(), QString());
        QCOMPARE(run_->record.GrossPay, 515_usd);
    }

    // Unticking every wage-base box, then OK or Calculate: no local tax.
    void noWageBaseIsNoLocalTax() {
        MainWorksheet* w = openWorksheet();
        TypeInto(w, "txtIncome", "1000");
        Click(w, "cmdAdditional_0");
        LocalTaxRaiseDialog* d = dialog();
        TypeInto(d, "txtTaxPerCnt", "2");
        // The first click ticks the box and gives a tax of 20, so that the zero further down is
        // known to come from unticking it and not from a tax never worked out.
        Click(d, "chkAddGross_0");
        Click(d, "cmdExit_0");
        QVERIFY(Activate(w));
        Click(w, "cmdToolBar_0");
        QCOMPARE(run_->record.LocalTax, 20_usd);

        Click(w, "cmdAdditional_0");
        // OK only hid the dialog, so the pointer still holds and the box is still ticked; this
        // second click clears it.
        Click(d, "chkAddGross_0");
        QVERIFY(Activate(w));
        Click(w, "cmdToolBar_0");
        QCOMPARE(run_->record.LocalTax, 0_usd);
        QCOMPARE(stubLine(6), QStringLiteral("Local Tax: \t$0.00"));

        // Calculate has already given no tax; this checks that OK, too, records the empty choice,
        // as base 0.
        Click(w, "cmdAdditional_0");
        Click(d, "cmdExit_0");
        QCOMPARE(run_->record.LocalTaxBase, std::int16_t{0});
    }

    // Boxes ticked through the accessibility interface couple as clicked ones do, and OK and
    // Calculate use what they show.
    void wageBaseSetAccessibly() {
        MainWorksheet* w = openWorksheet();
        TypeInto(w, "txtIncome", "1000");
        TypeInto(w, "txt401k", "10");
        Click(w, "cmdAdditional_0");
        LocalTaxRaiseDialog* d = dialog();
        auto* percent = Find<QLineEdit>(d, "txtTaxPerCnt");
        QVERIFY(SetTextAccessibly(percent, "2"));
        auto* grossOnly = Find<QCheckBox>(d, "chkAddGross_0");
        auto* less401k = Find<QCheckBox>(d, "chkAddGross_1");
        QVERIFY(DoAccessibly(grossOnly, QAccessibleActionInterface::toggleAction()));
        QVERIFY(grossOnly->isChecked());
        // Box 0 must come off as a result of this toggle. Coupling tied to mouse clicks alone
        // would leave both ticked.
        QVERIFY(DoAccessibly(less401k, QAccessibleActionInterface::toggleAction()));
        QVERIFY(less401k->isChecked());
        QVERIFY(!grossOnly->isChecked());
        QVERIFY(Activate(w));
        Click(w, "cmdToolBar_0");
        QCOMPARE(run_->record.LocalTaxBase, std::int16_t{2});
        QCOMPARE(run_->record.LocalTax, 18_usd);  // 2% of 1000 less 10%
        QCOMPARE(run_->settings->read("Settings", "Local", ""), std::string("2"));
    }

    // The percent box says beside it what it will apply: 1 or more is a percentage.
    void percentAppliedIsShown_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Below 1 the entry is a fraction, so 0.5 means half the wage and not half a percent, the
        // misreading this label guards against.
        QTest::newRow("a half is 50%") << "0.5"
                                       << "= 50%";
        QTest::newRow("1.5 is 1.5%") << "1.5"
                                     << "= 1.5%";
        QTest::newRow(".015 is 1.5%") << ".015"
                                      << "= 1.5%";
        QTest::newRow("blank is 0%") << ""
                                     << "= 0%";
        // Text that is no number leaves the label empty, unlike a blank box, which shows 0%.
        QTest::newRow("no number, no rate") << "abc"
                                            << "";
    }
    void percentAppliedIsShown() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        MainWorksheet* w = openWorksheet();
        Click(w, "cmdAdditional_0");
        // Neither OK nor Calculate is pressed: the label has to follow the typing itself.
        TypeInto(dialog(), "txtTaxPerCnt", typed);
        QCOMPARE(Find<QLabel>(dialog(), "lblPercentApplied")->text(), shown);
    }

    // The entries belong to the run: the dialog made afresh (after its seal closed it) shows them.
    void entriesOutliveTheDialog() {
        MainWorksheet* w = openWorksheet();
        Click(w, "cmdAdditional_0");
        TypeInto(dialog(), "txtTaxPerCnt", "2");
        Click(dialog(), "chkAddGross_3");
        Click(dialog(), "imgSeal");
        // Carries out the deletion the seal has asked for now, so that what follows runs without
        // the old dialog.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(Activate(w));
        TypeInto(w, "txtIncome", "1000");
        // No dialog has been reopened at this point, so Calculate must find the 2 among the run's
        // entries.
        Click(w, "cmdToolBar_0");
        QCOMPARE(run_->settings->read("Settings", "Local", ""), std::string("2"));
        // This call gets a new dialog, whose tick can only have come from the run.
        QVERIFY(Find<QCheckBox>(dialog(), "chkAddGross_3")->isChecked());
    }

    void escapeHidesTheDialog() {
        MainWorksheet* w = openWorksheet();
        Click(w, "cmdAdditional_0");
        LocalTaxRaiseDialog* d = dialog();
        QVERIFY(d->isVisible());
        // The key goes to the text box, where the focus would be, and must still reach the dialog.
        QTest::keyClick(Find(d, "txtTaxPerCnt"), Qt::Key_Escape);
        QVERIFY(!d->isVisible());
        // Escape hides the dialog without deleting it, so it can still be queried here.
        QCOMPARE(QAccessible::queryAccessibleInterface(d)->role(), QAccessible::Dialog);
    }
};

}  // namespace qm::ui::test

QUILLMARK_UI_TEST(local_tax_raise, qm::ui::test::LocalTaxRaiseTest);
#include "local_tax_raise_test.moc"
