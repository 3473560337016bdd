// The Year of Pay screen, opened from the navigation bar: the year's checks with social security
// stopping at the wage base, its own entries stored and restored, the table saved as CSV, printed
// and saved as PDF, the picture and what it says to a screen reader; W-4 line 6 taken to it; and
// the raise page's "Gross for a check of...".
#include "calc/year_of_pay.h"

#include <QAccessible>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest>

#include "calc/local_tax.h"
#include "settings/settings_keys.h"
#include "states/state_framework.h"
#include "ui/screens/local_tax_raise_dialog.h"
#include "ui/screens/main_worksheet.h"
#include "ui/screens/w4/w4_certificate.h"
#include "ui/screens/year_of_pay.h"
#include "ui/shell/main_window.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/money_edit.h"
#include "ui_test_main.h"
#include "ui_test_support.h"

namespace qm::ui::test {

// Runs the Year of Pay screen inside the main window and compares what it shows with the
// calculation engine called directly. The helpers open the screen, enter a standard set of inputs
// and read the table and boxes; EngineYear builds the matching request, so tax amounts need not be
// written into the tests. Each test starts its own run_ and window_, and anything the screen
// should load from the settings must be written before it opens. Results appear only after
// Calculate, by button, F9 or a command from another window. Later tests cover saving, printing,
// the W-4 form and the raise dialog.
class YearOfPayTest : public QObject, ProgramFixture {
    Q_OBJECT

    YearOfPayScreen* openYear() {
        // Goes through the navigation bar as a user does, so each test also relies on the bar
        // bringing up the right screen.
        chooseItem("Year");
        auto* screen = qobject_cast<YearOfPayScreen*>(screenInView());
        // QVERIFY cannot be used here, because it leaves the function with a plain return and this
        // one has a result. Stopping the program spares the callers a null check.
        if (screen == nullptr) qFatal("the Year of Pay screen is not in view");
        return screen;
    }
    // Weekly checks of $2,000, single, no exemptions.
    YearOfPayScreen* weeklyChecksOf2000() {
        // Fills in the inputs but does not calculate; the tests press Calculate themselves, often
        // after changing something more.
        YearOfPayScreen* s = openYear();
        TypeInto(s, "txtIncome", "2000");
        Click(s, "optStatus_1");
        TypeIntoCombo(s, "cboExemptions", "0");
        Click(s, "optFrequency_0");
        return s;
    }
    QString cell(QWidget* s, int row, int column) {
        // A cell without an item reads as an empty string, so a missing row fails the comparison
        // instead of crashing the test. Rows count from 0, so check 34 is in row 33. Column 2
        // holds federal tax, 3 social security, 5 state tax and 6 local tax.
        QTableWidgetItem* item = Find<QTableWidget>(s, "grdChecks")->item(row, column);
        return item != nullptr ? item->text() : QString();
    }
    // Gives the text in its display form, such as $104,000.00; the tests that want the plain entry
    // ask the EntryBox for entry().
    QString field(QWidget* s, const char* name) { return Find<QLineEdit>(s, name)->text(); }
    // The same year as the engine works it out.
    static YearOfPay EngineYear(Currency income, std::int16_t frequency, Currency before = {},
                                Currency extra = {}) {
        // Fields not set here keep their defaults, which have to agree with a screen whose other
        // boxes were left alone.
        ParsedRequest r;
        r.worksheet.income = income;
        r.frequency = frequency;
        // Matches the optStatus_1 click in weeklyChecksOf2000().
        r.statusOption = 1;
        r.worksheet.ytdWages = before;
        r.worksheet.extraFederal = extra;
        // The result is taken without a check, so callers must pass amounts the engine accepts.
        return *ScheduleYear(r);
    }

  private slots:
    // Runs once, before any window exists, so the widgets of every test are measured with the same
    // font.
    void initTestCase() { QApplication::setFont(ScreenFont(8.25)); }
    void init() {
        run_ = std::make_unique<Run>();
        // The window is started only after the run has been made, since it takes its settings and
        // session from there.
        start();
    }
    void cleanup() {
        // The window is destroyed first, while the run it works on still exists.
        window_.reset();
        run_.reset();
    }

    // The expected figures follow from the wage base of 68,400 and the 6.2% rate. 34 checks of
    // 2,000 make 68,000 and pay 124.00 each, 4,216.00 together. Check 35 has 400 left under the
    // base and pays 24.80, which brings the year to 4,240.80; the checks after it pay nothing.
    void socialSecurityStopsInCheck35OfWeeklyChecksOf2000() {
        YearOfPayScreen* s = weeklyChecksOf2000();
        Click(s, "cmdCalculate");
        auto* table = Find<QTableWidget>(s, "grdChecks");
        QCOMPARE(table->rowCount(), 53);  // 52 checks and the total
        QCOMPARE(cell(s, 33, 0), QStringLiteral("34"));
        QCOMPARE(cell(s, 33, 3), QStringLiteral("$124.00"));
        QCOMPARE(cell(s, 34, 0), QStringLiteral("35 (base reached)"));
        QCOMPARE(cell(s, 34, 3), QStringLiteral("$24.80"));
        // The check that reaches the base is also set in bold, so the turning point stands out in
        // a long table.
        QVERIFY(table->item(34, 3)->font().bold());
        QCOMPARE(cell(s, 35, 3), QStringLiteral("$0.00"));
        QCOMPARE(cell(s, 52, 0), QStringLiteral("Total"));
        QCOMPARE(cell(s, 52, 3), QStringLiteral("$4,240.80"));
        QCOMPARE(field(s, "txtYearSocialSecurity"), QStringLiteral("$4,240.80"));
        QCOMPARE(field(s, "txtYearGross"), QStringLiteral("$104,000.00"));
        QCOMPARE(field(s, "txtBaseReached"), QStringLiteral("in check 35 of 52"));
        // The net and the federal tax are compared with the engine instead of fixed figures, which
        // tests the screen and not the tax tables.
        const YearOfPay engine = EngineYear(2000_usd, kWeekly);
        QCOMPARE(field(s, "txtYearNet"),
                 QString::fromStdString(FormatCurrency(engine.total.checkAmount)));
        QCOMPARE(cell(s, 52, 2), QString::fromStdString(FormatCurrency(engine.total.federalTax)));

        // The picture: four lines over the 52 checks, social security flat after check 35, and
        // the same figures in words.
        auto* view = qobject_cast<QChartView*>(Find(s, "chtYearOfPay"));
        QVERIFY(view != nullptr);
        QCOMPARE(view->chart()->series().size(), 4);
        // The lines carry no names here and are told apart by their order; the fourth, at index 3,
        // is social security.
        auto* ss = qobject_cast<QLineSeries*>(view->chart()->series().at(3));
        QVERIFY(ss != nullptr);
        // One point for each check and none for the total row. The values are running sums, so
        // index 33, check 34, stands at 34 * 124.00 = 4,216.
        QCOMPARE(ss->count(), 52);
        QCOMPARE(ss->at(34).y(), 4240.80);
        QCOMPARE(ss->at(51).y(), 4240.80);
        QCOMPARE(ss->at(33).y(), 4216.0);
        // The description is the text a screen reader gets in place of the picture, so it has to
        // carry the same totals and the same stopping point.
        const QString words = view->accessibleDescription();
        QVERIFY2(words.contains("52 weekly checks"), qPrintable(words));
        QVERIFY2(words.contains("gross pay $104,000.00"), qPrintable(words));
        QVERIFY2(words.contains("Social security stops in check 35, at $4,240.80"),
                 qPrintable(words));
    }

    void wagesBeforeAndExtraWithholdingAreStoredAndRestored() {
        YearOfPayScreen* s = weeklyChecksOf2000();
        // 68,400 is the whole wage base, so no wages are left for social security to be taken
        // from, not even in the first check.
        TypeInto(s, "txtYtdWages", "68400");
        TypeInto(s, "txtExtraFederal", "25");
        Click(s, "cmdCalculate");
        QCOMPARE(field(s, "txtBaseReached"), QStringLiteral("before the first check"));
        QCOMPARE(field(s, "txtYearSocialSecurity"), QStringLiteral("$0.00"));
        const YearOfPay engine = EngineYear(2000_usd, kWeekly, 68400_usd, 25_usd);
        QCOMPARE(cell(s, 0, 2),
                 QString::fromStdString(FormatCurrency(engine.checks[0].federalTax)));
        // Extra withholding is added on top of the computed tax, to the cent, and does not change
        // the tax itself.
        QCOMPARE(engine.checks[0].federalTax,
                 EngineYear(2000_usd, kWeekly).checks[0].federalTax + 25_usd);
        // Calculate has written both entries, in plain form without dollar signs.
        QCOMPARE(run_->settings->read(keys::kYtdWages), std::string("68400"));
        QCOMPARE(run_->settings->read(keys::kExtraFederal), std::string("25"));

        // A new run opens the screen with them.
        window_.reset();
        // The window is gone before the restart, and s is fetched anew below because the old
        // screen went with it.
        run_->restart();
        start();
        s = openYear();
        QCOMPARE(Find<EntryBox>(s, "txtYtdWages")->entry(), QStringLiteral("68400"));
        QCOMPARE(Find<EntryBox>(s, "txtExtraFederal")->entry(), QStringLiteral("25"));

        // Amounts out of range are refused with the reason, and nothing is stored.
        TypeInto(s, "txtExtraFederal", "-3");
        // The refusal comes when Calculate checks the entries, not while typing.
        Click(s, "cmdCalculate");
        QCOMPARE(run_->messages.size(), 1);
        QVERIFY2(run_->messages[0].contains("Extra federal withholding per check must be an "
                                            "amount from $0.00 to $1,000,000,000.00"),
                 qPrintable(run_->messages[0]));
        // The store still holds the amount from the first run: a refused entry must not replace a
        // good one.
        QCOMPARE(run_->settings->read(keys::kExtraFederal), std::string("25"));
    }

    void localTaxAndStateAsTheWorksheetHasThem() {
        // Local tax has no boxes on this screen; it comes from the session that the windows share.
        run_->session->localTax.percent = "1.5";
        run_->session->localTax.boxes = {true, false, false, false};  // gross pay only
        YearOfPayScreen* s = weeklyChecksOf2000();
        // The state's code doubles as its position in the list, so it can be used as the index.
        Find<QComboBox>(s, "cboState")->setCurrentIndex(*StateCodeOf("Ohio"));
        Click(s, "cmdCalculate");
        QCOMPARE(cell(s, 0, 6), QStringLiteral("$30.00"));  // 1.5% of 2,000.00
        ParsedRequest r;
        r.worksheet.income = 2000_usd;
        r.worksheet.stateCode = *StateCodeOf("Ohio");
        r.statusOption = 1;
        // The rate is passed as the percentage itself, 1.5 and not 0.015, to match the "1.5" in
        // the session.
        r.localRate = 1.5;
        r.localBase = kLocalBaseGross;
        r.worksheet.ytdWages = 0_usd;
        const YearOfPay engine = *ScheduleYear(r);
        // Guards the comparison below: if the state had no tax in the engine, a screen that left
        // it out would pass as well.
        QVERIFY(!engine.checks[0].stateTax.isZero());
        QCOMPARE(cell(s, 0, 5), QString::fromStdString(FormatCurrency(engine.checks[0].stateTax)));
        QCOMPARE(field(s, "txtYearNet"),
                 QString::fromStdString(FormatCurrency(engine.total.checkAmount)));
        // The percent rule applies once, as on the worksheet: "100" is the whole gross pay.
        run_->session->localTax.percent = "100";
        // The screen is still open, so the new percentage must be read from the session at each
        // calculation. Were it divided by 100 twice, the tax would be $20.00 and not $2,000.00.
        Click(s, "cmdCalculate");
        QCOMPARE(cell(s, 0, 6), QStringLiteral("$2,000.00"));
    }

    void storedAmountsOutOfRangeComeBackAsZero() {
        // Written straight to the store, since the screen itself would refuse to save them. One
        // lies below zero and the other above the limit of 1,000,000,000.
        run_->settings->write(keys::kYtdWages, "-500");
        run_->settings->write(keys::kExtraFederal, "5000000000");
        YearOfPayScreen* s = openYear();
        QCOMPARE(Find<EntryBox>(s, "txtYtdWages")->entry(), QStringLiteral("0"));
        QCOMPARE(Find<EntryBox>(s, "txtExtraFederal")->entry(), QStringLiteral("0"));
    }

    void keyboardAloneWorksTheScreen() {
        YearOfPayScreen* s = weeklyChecksOf2000();
        // F9 calculates wherever the focus is on the screen.
        Find(s, "txtPreTax")->setFocus();
        // Calculating first also matters for the walk below: the Export button is disabled until
        // there is a table, and disabled controls are skipped.
        QTest::keyClick(Find(s, "txtPreTax"), Qt::Key_F9);
        QCOMPARE(field(s, "txtBaseReached"), QStringLiteral("in check 35 of 52"));
        // Tab goes through every control in reading order and reaches the table.
        QStringList visited;
        QWidget* w = Find(s, "txtIncome");
        w->setFocus();
        // The focus chain is a ring, so the walk ends when it comes to a control it has already
        // seen. The limit of 40 stops it in case it never does.
        for (int i = 0; i < 40 && !visited.contains(w->objectName()); ++i) {
            visited << w->objectName();
            w = w->nextInFocusChain();
            // The raw chain also holds labels, hidden widgets and inner parts. Skipping what takes
            // no Tab focus, is not visible or is disabled leaves the stops the Tab key would make.
            while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(s) || !w->isEnabled())
                w = w->nextInFocusChain();
        }
        for (const char* name :
             {"txtIncome", "txt401k", "txtPreTax", "txtPreFICA", "txtYtdWages", "txtExtraFederal",
              "cmdCalculate", "cmdExportCsv", "cmdPrint", "cmdSaveAsPdf", "grdChecks"})
            QVERIFY2(visited.contains(name), name);
        // The order is checked at a few landmarks only, so a control may be added between them
        // without breaking the test.
        QVERIFY(visited.indexOf("txtIncome") < visited.indexOf("txtYtdWages"));
        QVERIFY(visited.indexOf("txtYtdWages") < visited.indexOf("cmdCalculate"));
        QVERIFY(visited.indexOf("cmdCalculate") < visited.indexOf("grdChecks"));
    }

    void throughTheAccessibilityInterface() {
        YearOfPayScreen* s = weeklyChecksOf2000();
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(s);
        // Controls are looked up by the name a screen reader would announce, so a missing or
        // changed accessible name fails here.
        QAccessibleInterface* wages = FindAccessible(root, "Wages so far this year");
        QVERIFY(wages != nullptr);
        QVERIFY(SetTextAccessibly(
            wages->object() ? qobject_cast<QWidget*>(wages->object()) : nullptr, "60000"));
        QAccessibleInterface* calculate = FindAccessible(root, "Calculate");
        QVERIFY(calculate != nullptr);
        QVERIFY(PressAccessibly(qobject_cast<QWidget*>(calculate->object())));
        // Had the amount been refused, the reason would be in the messages, and it is printed on
        // failure.
        QVERIFY2(run_->messages.isEmpty(), qPrintable(run_->messages.join('\n')));
        QCOMPARE(calculate->object()->objectName(), QStringLiteral("cmdCalculate"));
        // 8,400 of wages left under the base: social security stops in check 5.
        QAccessibleInterface* stops = FindAccessible(root, "Social security stops");
        QVERIFY(stops != nullptr);
        // A press through the interface is a click the button shows first.
        QTRY_COMPARE(stops->text(QAccessible::Value), QStringLiteral("in check 5 of 52"));
        QAccessibleInterface* year = FindAccessible(root, "Year's social security");
        QVERIFY(year != nullptr);
        // 6.2% of the 8,400 that remain under the base is 520.80.
        QCOMPARE(year->text(QAccessible::Value), QStringLiteral("$520.80"));
        QAccessibleInterface* table = FindAccessible(root, "Checks of the year");
        QVERIFY(table != nullptr);
        // A screen reader moves through the cells by way of this interface, and its row count has
        // to include the total row.
        QVERIFY(table->tableInterface() != nullptr);
        QCOMPARE(table->tableInterface()->rowCount(), 53);
        QAccessibleInterface* picture = FindAccessible(root, "The year's pay check by check");
        QVERIFY(picture != nullptr);
        QVERIFY(picture->text(QAccessible::Description).contains("stops in check 5"));
    }

    void controlsNeitherClipNorOverlap() {
        YearOfPayScreen* s = openYear();
        QList<QWidget*> placed;
        // Only direct children are taken: the inner parts of a compound control lie on top of
        // their parent and would count as overlapping it. The table is left out of these checks.
        for (QWidget* w : s->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisible() && !w->objectName().isEmpty() && w->objectName() != "grdChecks")
                placed << w;
        // Keeps the test from passing with an empty or nearly empty list, should the controls be
        // given another parent or lose their names.
        QVERIFY(placed.size() > 30);
        for (QWidget* w : placed) {
            // For labels and buttons the size hint follows from the caption, so a smaller width
            // means clipped text. Entry boxes are not held to their hint.
            if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w))
                QVERIFY2(w->width() >= w->sizeHint().width(), qPrintable(w->objectName()));
            // A control must also lie wholly inside the screen, or part of it could not be seen.
            QVERIFY2(s->rect().contains(w->geometry()), qPrintable(w->objectName()));
            for (QWidget* other : placed)
                if (other != w)
                    QVERIFY2(!w->geometry().intersects(other->geometry()),
                             qPrintable(QStringLiteral("%1 %2 overlaps %3 %4")
                                            .arg(w->objectName())
                                            .arg(w->geometry().width())
                                            .arg(other->objectName())
                                            .arg(other->geometry().x())));
        }
    }

    void tableSavedAsCsvPrintedAndSavedAsPdf() {
        YearOfPayScreen* s = weeklyChecksOf2000();
        // Nothing to save before a calculation.
        QVERIFY(!Find(s, "cmdExportCsv")->isEnabled());
        Click(s, "cmdCalculate");
        // There is a table now, so it can be exported.
        QVERIFY(Find(s, "cmdExportCsv")->isEnabled());

        // The name as the save dialog gives it, with the extension it added before asking
        // whether to replace a file.
        run_->nextPath = run_->dir.filePath("year.csv");
        Click(s, "cmdExportCsv");
        QFile csv(run_->dir.filePath("year.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        std::string expected;
        // The expected bytes come from the engine's own CSV writer, so the test shows that the
        // screen passes on the right year and writes it unchanged.
        AppendYearCsv(expected, EngineYear(2000_usd, kWeekly));
        QCOMPARE(csv.readAll(), QByteArray::fromStdString(expected));

        // A failed save says why and leaves the old file.
        run_->nextPath = run_->dir.filePath("no-such-folder/year.csv");
        // The folder does not exist, so nothing can be written there.
        Click(s, "cmdExportCsv");
        QCOMPARE(run_->messages.size(), 1);
        QVERIFY(run_->messages[0].contains("was not saved"));

        run_->nextPath = run_->dir.filePath("year.pdf");
        Click(s, "cmdSaveAsPdf");
        QFile pdf(run_->dir.filePath("year.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // Read once for both checks. The pattern below counts the page objects; its [^s] passes
        // over the /Pages node that merely groups them.
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // The table, then the picture on a page of its own.
        QCOMPARE(QString::fromLatin1(bytes).count(QRegularExpression("/Type\\s*/Page[^s]")), 2);

        const QString printed = run_->dir.filePath("printed.pdf");
        // Takes the place of the printer dialog. It sends the output to a PDF file, so no printer
        // is needed, and returning true means the user accepted. The path is captured by
        // reference, so the click has to come while it is in scope.
        s->choosePrinter = [&](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            return true;
        };
        Click(s, "cmdPrint");
        QFile out(printed);
        QVERIFY(out.open(QIODevice::ReadOnly));
        QVERIFY(out.readAll().startsWith("%PDF"));
        // Still the one message from the failed CSV save: neither the PDF nor the printing added
        // any.
        QCOMPARE(run_->messages.size(), 1);
    }

    // The file written is the name the save dialog confirmed: the dialog adds the extension
    // before it asks whether to replace a file, so a name that has an extension of its own
    // ("year.txt") is not given another one after the question, and "year.txt.csv" beside it is
    // never replaced unasked.
    void savesWriteTheNameTheDialogConfirmed_data() {
        // The columns hold the button, the extension it would normally add and the bytes its file
        // begins with.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("Export CSV") << "cmdExportCsv"
                                    << ".csv" << QByteArray("Check,");
        QTest::newRow("Save as PDF") << "cmdSaveAsPdf"
                                     << ".pdf" << QByteArray("%PDF");
    }
    void savesWriteTheNameTheDialogConfirmed() {
        QFETCH(QString, command);
        QFETCH(QString, extension);
        QFETCH(QByteArray, start);
        YearOfPayScreen* s = weeklyChecksOf2000();
        Click(s, "cmdCalculate");
        const QString confirmed = run_->dir.filePath("year.txt");
        const QString other = confirmed + extension;
        // A file already stands under the doubled name, year.txt.csv or year.txt.pdf. If the
        // screen added the extension itself, this is the file it would overwrite.
        QVERIFY(WriteFile(other, "old"));
        run_->nextPath = confirmed;
        Click(s, command);
        QVERIFY2(run_->messages.isEmpty(), qPrintable(run_->messages.join('\n')));
        QFile written(confirmed);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The format follows the button that was pressed and not the extension, so year.txt holds
        // CSV or PDF.
        QVERIFY(written.readAll().startsWith(start));
        QFile untouched(other);
        QVERIFY(untouched.open(QIODevice::ReadOnly));
        QCOMPARE(untouched.readAll(), QByteArray("old"));
    }

    void w4Line6IsUsedOnTheChecks() {
        // The form takes the income and marital status from the store, so both are written before
        // it opens.
        run_->settings->write(keys::kIncome, "500");
        run_->settings->write(keys::kMaritalStat, "1");
        chooseItem("W4");
        W4Certificate* form = nullptr;
        // The form is a window of its own and not a screen inside the main window, so it has to be
        // picked out of the top-level widgets. Hidden ones are passed over.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* c = qobject_cast<W4Certificate*>(w); c && c->isVisible()) form = c;
        QVERIFY(form != nullptr);
        form->setAdditionalAmount(30_usd);
        Click(form, "cmdUseOnChecks");
        // The button has switched the main window to the Year of Pay screen without a click in the
        // navigation bar.
        auto* s = qobject_cast<YearOfPayScreen*>(screenInView());
        QVERIFY(s != nullptr);
        QCOMPARE(Find<EntryBox>(s, "txtExtraFederal")->entry(), QStringLiteral("30"));
        // The year is already worked out although nothing pressed Calculate on that screen.
        QVERIFY(s->year().has_value());
        // With the 30 taken off, the federal tax equals that of the same gross pay without extra
        // withholding, so the amount was applied exactly once.
        QCOMPARE(s->year()->checks[0].federalTax - 30_usd,
                 EngineYear(s->year()->checks[0].grossPay, kWeekly).checks[0].federalTax);
        // The form is a separate window, so it is closed here and not left open for the next test
        // to find.
        form->close();
    }

    // Takes a wanted check amount back to the gross pay that yields it. The inputs are those of
    // the worked example except for the income, which starts at 100, so the 500 found later cannot
    // be a leftover.
    void grossForACheckFillsTheIncomeAndCalculates() {
        chooseItem("Calc");
        auto* sheet = qobject_cast<MainWorksheet*>(screenInView());
        QVERIFY(sheet != nullptr);
        TypeInto(sheet, "txtIncome", "100");
        Click(sheet, "optStatus_1");
        TypeIntoCombo(sheet, "cboExemptions", "1");
        Click(sheet, "optFrequency_0");
        // The Raise button appears only once there is a stub, so the calculation has to come
        // first.
        Click(sheet, "cmdToolBar_0");
        Click(sheet, "cmdAdditional_1");  // Raise
        LocalTaxRaiseDialog* dialog = window_->localTaxDialog();
        QVERIFY(dialog->isVisible());
        // 402.19 is the check the worked example gives for 500 gross, so the search must arrive at
        // 500 exactly.
        TypeInto(dialog, "txtWantedCheck", "402.19");
        Click(dialog, "cmdGrossFor");
        QCOMPARE(sheet->incomeEntry(), QStringLiteral("500"));
        // The display matches the full stub, so the dialog has calculated as well as filled in the
        // income.
        QCOMPARE(Display(sheet), QString::fromLatin1(kWorkedExampleStub));
        // One cent more needs one cent more gross pay.
        TypeInto(dialog, "txtWantedCheck", "402.20");
        Click(dialog, "cmdGrossFor");
        QCOMPARE(sheet->incomeEntry(), QStringLiteral("500.01"));
        // Out of reach: said so, and the income stays.
        TypeInto(dialog, "txtWantedCheck", "5000000000");
        // No gross pay up to the limit of 1,000,000,000 can give a check of 5,000,000,000, so the
        // search has no answer.
        Click(dialog, "cmdGrossFor");
        QCOMPARE(run_->messages.size(), 1);
        QVERIFY(run_->messages[0].contains("No gross pay up to $1,000,000,000.00"));
        // The income is still the one from the last search that succeeded.
        QCOMPARE(sheet->incomeEntry(), QStringLiteral("500.01"));
        dialog->hide();
    }
};

}  // namespace qm::ui::test

// As Q_OBJECT is used in a source file, its generated code is included below, once the class is
// complete.
QUILLMARK_UI_TEST(year_of_pay, qm::ui::test::YearOfPayTest);
#include "year_of_pay_test.moc"
