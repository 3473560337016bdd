// The Form W-4 worksheets, their tables and the certificate, driven as a user drives them.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

#include "settings/settings_keys.h"
#include "ui/screens/w4/w4_certificate.h"
#include "ui/screens/w4/w4_table_window.h"
#include "ui/shell/main_window.h"
#include "ui_test_main.h"
#include "ui_test_support.h"

namespace qm::ui::test {

namespace {

// Reads the text through Qt's property system, so one helper serves labels, line edits and
// anything else with a "text" property. A widget without that property gives an empty string, not
// an error.
QString TextOf(QWidget* root, const QString& name) {
    return Find(root, name)->property("text").toString();
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
  public:
    // The counter is a child of the widget it watches, yet the print test keeps it on the stack.
    // That holds only while the counter goes out of scope before the widget does, since a widget
    // deletes its children. There the certificate lives on until cleanup().
    explicit PaintCounter(QWidget* w) : QObject(w) { w->installEventFilter(this); }
    int count = 0;

  protected:
    // Counts and then passes the event on; the base class returns false, so the widget still
    // paints as it would unwatched.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

// Each slot starts from an empty run, puts what it needs into run_->settings or run_->record, and
// only then calls start(). From there it works the widgets by object name or accessible name and
// checks both the text on screen and the values that reach run_->record, because the record is
// what carries a result from one worksheet to the next and on to the certificate.
class W4Test : public QObject, ProgramFixture {
    Q_OBJECT

    // Chooses a navigation item and returns the screen it shows.
    QWidget* open(const QString& key, const QString& screenName) {
        // The object name is checked as well as the presence of a screen, so a navigation item
        // leading to the wrong worksheet stops here. qFatal is used because QVERIFY and QCOMPARE
        // return without a value, which a function returning a pointer can't do.
        chooseItem(key);
        QWidget* screen = screenInView();
        if (screen == nullptr || screen->objectName() != screenName)
            qFatal("no screen %s", qPrintable(screenName));
        return screen;
    }
    W4TableWindow* tableWindow(QWidget* sheet) {
        // Table 1 and Table 2 come up under this same object name; a test tells them apart by the
        // lblCboTable caption.
        auto* table = sheet->findChild<W4TableWindow*>(QStringLiteral("frmTableOne"));
        if (table == nullptr || !table->isVisible()) qFatal("the table window is not open");
        return table;
    }
    // Clicks the row of the open table window that shows `wages`.
    void pickRow(QWidget* sheet, const QString& wages) {
        W4TableWindow* table = tableWindow(sheet);
        auto* list = Find<QListWidget>(table, "lstTableOne");
        const auto rows = list->findItems(wages, Qt::MatchExactly);
        // The text must match one row exactly. A failure here returns from this helper only, so
        // the calling test goes on and fails at its own next checks.
        QCOMPARE(rows.size(), 1);
        // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to
        // the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(rows[0]).center());
        // A widget closed with a deferred delete stays in the object tree until that event is
        // handled. Flushing it here lets callers check straight away with findChild that the
        // window is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    W4Certificate* certificate() {
        // The certificate can be a window of its own or sit inside the main window, so both places
        // are searched. The visibility test passes over one that was closed but still exists.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* c = qobject_cast<W4Certificate*>(w); c && c->isVisible()) return c;
        if (window_)
            if (auto* c = window_->findChild<W4Certificate*>(); c && c->isVisible()) return c;
        qFatal("the certificate is not open");
    }

  private slots:
    void init() {
        // Qt Test calls init() before every test slot and cleanup() after it, so no settings,
        // record values or files carry over between slots. Tests may fill run_ before start()
        // builds on it.
        run_ = std::make_unique<Run>();
        QVERIFY(run_->dir.isValid());
    }
    void cleanup() {
        // The order matters: the main window goes first, then certificates left as top-level
        // windows, which resetting the main window need not have removed, and run_ last because
        // the windows work on its record and settings.
        window_.reset();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("qm::ui::W4Certificate")) delete w;
        run_.reset();
    }

    // The chain: Personal Allowances line H, Deductions line 10, Two-Earner lines 3 and 9, and
    // the certificate filled from them and from the personal information.
    void walkThroughTheWorksheetsIntoTheCertificate() {
        SettingsStore& store = *run_->settings;
        // The personal details are stored before start() and show up only at the end of the test,
        // in the certificate's fields. The marital status is three separate flags kept as the
        // words "True" and "False", with just one of them true.
        store.write(keys::kUserName, "Jane Q Public");
        store.write(keys::kUserAddress, "12 Elm Street");
        store.write(keys::kUserCity, "Springfield, IL 62701");
        store.write(keys::kUserSsn, "123-45-6789");
        store.write(keys::kUserMarried, "False");
        store.write(keys::kUserSingle, "True");
        store.write(keys::kUserMarriedHigherSingle, "False");
        start();

        QWidget* pers = open("Pers", "frmPersWkSht");
        Click(pers, "chkPersWkShtA_0");
        Click(pers, "chkPersWkShtA_1");
        TypeInto(pers, "txtPersWkEnterDeps", "2");
        // Tab never leaves the page in view.
        for (int i = 0; i < 12; ++i) {
            // Twelve Tabs are sent to whatever holds the focus at the time, and after each one the
            // focus must be outside the page that is not showing. Otherwise a keyboard user would
            // be typing into fields that can't be seen.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(!Find(pers, "pnlW4PersWkSht_1")->isAncestorOf(QApplication::focusWidget()));
        }
        Click(pers, "cmdW4Back_0");
        TypeInto(pers, "txtChild", "1");
        Click(pers, "cmdPersWrkCalc_0");
        // Two ticks count 1 each, the dependents 2 and the child entry 1: 1 + 1 + 2 + 1 = 5. The
        // same 5 must reach the record, from which the next worksheet starts.
        QCOMPARE(TextOf(pers, "lblTotalDepsClaim"), QStringLiteral("5"));
        QCOMPARE(run_->record.W4Allowances, 5);

        QWidget* ded = open("Ded", "frmDednAdj");
        // Choosing another item removes the earlier worksheet altogether, so pointers such as pers
        // must not be used from here on.
        QVERIFY(window_->findChild<QWidget*>("frmPersWkSht") == nullptr);
        TypeInto(ded, "txtGetItemized", "10000");
        Click(ded, "optDedCategory_2");
        QCOMPARE(TextOf(ded, "lblGetPersDed"), QStringLiteral("$4,250.00"));
        // 10,000 itemized less the 4,250 of the chosen category gives 5,750.
        QCOMPARE(TextOf(ded, "lblSubTotal"), QStringLiteral("$5,750.00"));
        Click(ded, "cmdW4Back_0");
        QCOMPARE(TextOf(ded, "lblPersWrkShtDeps"), QStringLiteral("5"));
        TypeInto(ded, "txtAdjustments", "1000");
        TypeInto(ded, "txtNonWage", "500");
        Click(ded, "cmdPersWrkCalc");
        // 5,750 + 1,000 of adjustments = 6,750, and less 500 of nonwage income = 6,250. The
        // division keeps a whole number, 2, which is added to the 5 brought from the first
        // worksheet to make 7. That 7 replaces the 5 in the record.
        QCOMPARE(TextOf(ded, "lblTotal5"), QStringLiteral("$6,750.00"));
        QCOMPARE(TextOf(ded, "lblTotal7"), QStringLiteral("$6,250.00"));
        QCOMPARE(TextOf(ded, "lblDivide"), QStringLiteral("2"));
        QCOMPARE(TextOf(ded, "lblTotal10"), QStringLiteral("7"));
        QCOMPARE(run_->record.W4Allowances, 7);

        // The certificate opened from the bar floats over the open worksheet.
        window_->dispatch("W4");
        W4Certificate* w4 = certificate();
        QCOMPARE(TextOf(w4, "lblW4Line5"), QStringLiteral("7"));
        QCOMPARE(TextOf(w4, "lblW4Line6"), QString());
        QVERIFY(ded->isVisible());
        Click(w4, "cmdW4Exit");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QWidget* two = open("TwoWork", "frm2Workers");
        QCOMPARE(TextOf(two, "lblDedFromG"), QStringLiteral("7"));
        Click(two, "cmdTable1Show_0");
        W4TableWindow* table = tableWindow(two);
        QCOMPARE(table->pos(), QPoint(175, 175));
        // The table stays on top but isn't modal, so the worksheet beneath it can still be used
        // while the table is open.
        QVERIFY(table->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!table->isModal());
        QCOMPARE(TextOf(table, "lblCboTable"), QStringLiteral("Table 1"));
        pickRow(two, "$54,001 - $62,000");
        QVERIFY(two->findChild<W4TableWindow*>() == nullptr);
        QCOMPARE(TextOf(two, "lbl2WkerT1"), QStringLiteral("10"));
        QCOMPARE(TextOf(two, "lbl2Wker3"), QStringLiteral("0"));
        QCOMPARE(TextOf(two, "lbl2WkerResult4"), QStringLiteral("10"));
        QCOMPARE(run_->record.W4Allowances, 0);
        // Page 2 opens because the table's 10 is more than the 7 allowances. The row picked at the
        // end of the accessible picks in a later test takes 3 from 5, and there the same button is
        // disabled.
        QVERIFY(Find(two, "cmdW4Back_0")->isEnabled());
        Click(two, "cmdW4Back_0");
        QCOMPARE(TextOf(two, "lbl2WkerResult5"), QStringLiteral("7"));
        QCOMPARE(TextOf(two, "lbl2WkerResult6"), QStringLiteral("3"));
        Click(two, "cmdTable1Show_1");
        QCOMPARE(TextOf(tableWindow(two), "lblCboTable"), QStringLiteral("Table 2"));
        pickRow(two, "$50,001 - $100,000");
        QCOMPARE(TextOf(two, "lblTable2"), QStringLiteral("$760.00"));
        TypeInto(two, "txtNumPayDays", "26");
        Click(two, "cmdPersWrkCalc_0");
        // 3 x 760 = 2,280, and 2,280 / 26 pay days = 87.6923. The label rounds to cents, but the
        // record keeps four decimals, so comparing the record with 87.69 would fail.
        QCOMPARE(TextOf(two, "lblMultiply8"), QStringLiteral("$2,280.00"));
        QCOMPARE(TextOf(two, "lblDollarAmt"), QStringLiteral("$87.69"));
        QCOMPARE(run_->record.W4AdditionalAmount, 87.6923_usd);

        // This second button leaves the worksheet and brings up the certificate. The worksheet is
        // removed by a deferred delete, hence the flush before checking that it is gone.
        Click(two, "cmdPersWrkCalc_1");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window_->findChild<QWidget*>("frm2Workers") == nullptr);
        w4 = certificate();
        QCOMPARE(TextOf(w4, "txtName"), QStringLiteral("Jane Q Public"));
        QCOMPARE(TextOf(w4, "txtAddress"), QStringLiteral("12 Elm Street"));
        QCOMPARE(TextOf(w4, "txtCity"), QStringLiteral("Springfield, IL 62701"));
        QCOMPARE(TextOf(w4, "txtSSN"), QStringLiteral("123-45-6789"));
        QVERIFY(Find<QRadioButton>(w4, "optSingle")->isChecked());
        QVERIFY(!Find<QRadioButton>(w4, "optMarried")->isChecked());
        QCOMPARE(TextOf(w4, "lblW4Line5"), QStringLiteral("0"));
        QCOMPARE(TextOf(w4, "lblW4Line6"), QStringLiteral("$87.69"));
    }

    // Line 9 takes the allowances the first time page 2 is shown, so going back and forward
    // after a Calculate does not count the worksheet's own line 10 a second time. What line 1
    // shows when Calculate is pressed is what line 3 is worked from.
    void deductionsLineNineIsTakenOncePerVisit() {
        run_->record.W4Allowances = 3;
        start();
        QWidget* ded = open("Ded", "frmDednAdj");
        TypeInto(ded, "txtGetItemized", "10000");
        Click(ded, "optDedCategory_2");
        Click(ded, "cmdW4Back_0");
        QCOMPARE(TextOf(ded, "lblPersWrkShtDeps"), QStringLiteral("3"));
        Click(ded, "cmdPersWrkCalc");
        QCOMPARE(TextOf(ded, "lblTotal10"), QStringLiteral("5"));
        Click(ded, "cmdPersWrkCalc");
        QCOMPARE(TextOf(ded, "lblTotal10"), QStringLiteral("5"));

        Click(ded, "cmdW4Back_1");
        TypeInto(ded, "txtGetItemized", "12000");
        QCOMPARE(TextOf(ded, "lblSubTotal"), QStringLiteral("$7,750.00"));
        Click(ded, "cmdW4Back_0");
        QCOMPARE(TextOf(ded, "lblPersWrkShtDeps"), QStringLiteral("3"));
        Click(ded, "cmdPersWrkCalc");
        QCOMPARE(TextOf(ded, "lblDivide"), QStringLiteral("3"));
        QCOMPARE(TextOf(ded, "lblTotal10"), QStringLiteral("6"));
        QCOMPARE(run_->record.W4Allowances, 6);
    }

    // Without a Table 1 pick in this visit, a Table 2 pick leaves the allowances of the other
    // worksheets alone instead of taking a line 3 left from an earlier visit; and page 2
    // reached before any Table 1 pick asks for no negative amount.
    void tableTwoWithoutTableOneKeepsTheAllowances() {
        // The three values are leftovers of earlier work: the first two must come through the
        // Table 2 pick unchanged, while the additional amount is to be replaced.
        run_->record.W4Allowances = 4;
        run_->record.TwoJobLine3 = 2;
        run_->record.W4AdditionalAmount = 12.5_usd;
        start();
        QWidget* two = open("TwoWork", "frm2Workers");
        Click(two, "cmdW4Back_0");
        QCOMPARE(TextOf(two, "lbl2WkerResult5"), QStringLiteral("4"));
        QCOMPARE(TextOf(two, "lbl2WkerResult6"), QStringLiteral("0"));
        Click(two, "cmdTable1Show_1");
        pickRow(two, "0 - $50,000");
        QCOMPARE(run_->record.W4Allowances, 4);
        QCOMPARE(run_->record.TwoJobLine3, 2);
        TypeInto(two, "txtNumPayDays", "26");
        Click(two, "cmdPersWrkCalc_0");
        QCOMPARE(TextOf(two, "lblMultiply8"), QStringLiteral("$0.00"));
        QCOMPARE(TextOf(two, "lblDollarAmt"), QStringLiteral("$0.00"));
        // Zero times the Table 2 amount is zero, and Calculate writes that over the old 12.50, so
        // an outdated amount doesn't linger in the record.
        QCOMPARE(run_->record.W4AdditionalAmount, 0_usd);
    }

    // A row is picked by a click, by Enter or by an assistive tool's press; moving through the
    // rows, or selecting one through the accessibility interface, picks nothing.
    void tableRowsArePickedByEnterAndThePressActionNotBySelection() {
        run_->record.W4Allowances = 5;
        start();
        QWidget* two = open("TwoWork", "frm2Workers");
        Click(two, "cmdTable1Show_0");
        auto* list = Find<QListWidget>(tableWindow(two), "lstTableOne");
        // Focus and key events depend on the window being active, so it is activated before the
        // list is given the focus.
        QVERIFY(Activate(tableWindow(two)));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 1);
        // The current row has moved to index 1, yet the worksheet still shows 0: moving is not
        // picking.
        QCOMPARE(TextOf(two, "lbl2WkerT1"), QStringLiteral("0"));
        QTest::keyClick(list, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(two->findChild<W4TableWindow*>() == nullptr);
        QCOMPARE(TextOf(two, "lbl2WkerT1"), QStringLiteral("1"));
        // The table value 1 taken from the 5 allowances leaves 4.
        QCOMPARE(TextOf(two, "lbl2Wker3"), QStringLiteral("4"));
        QCOMPARE(run_->record.W4Allowances, 4);

        // All Others, row "$16,001 - $21,000", through the accessible interfaces alone.
        Click(two, "cmdTable1Show_0");
        W4TableWindow* table = tableWindow(two);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(table);
        QAccessibleInterface* allOthers = FindAccessible(window, "All Others");
        QVERIFY(allOthers != nullptr);
        QCOMPARE(allOthers->role(), QAccessible::RadioButton);
        allOthers->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Qt's accessible press on a button may finish only after the event loop has run, so the
        // check retries for a while instead of looking once.
        QTRY_VERIFY(Find<QRadioButton>(table, "optTableOne_1")->isChecked());
        QAccessibleInterface* rows =
            FindAccessible(window, "Table 1: If wages from LOWEST paying job are -");
        QVERIFY(rows != nullptr);
        QCOMPARE(rows->role(), QAccessible::List);
        QCOMPARE(rows->childCount(), 11);
        QAccessibleInterface* row = rows->child(3);
        QCOMPARE(row->role(), QAccessible::ListItem);
        QCOMPARE(row->text(QAccessible::Name), QStringLiteral("$16,001 - $21,000"));
        QCOMPARE(rows->indexOfChild(row), 3);
        QCOMPARE(row->parent(), rows);
        QVERIFY(row->rect().intersects(rows->rect()));
        QAccessibleActionInterface* actions = row->actionInterface();
        QVERIFY(actions != nullptr);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Focusing a row makes it the current one; it is no pick.
        actions->doAction(QAccessibleActionInterface::setFocusAction());
        list = Find<QListWidget>(table, "lstTableOne");
        QCOMPARE(list->currentRow(), 3);
        // To assistive tools the row counts as selected, while the open window and the unchanged 1
        // on the worksheet show that nothing was picked.
        QVERIFY(row->state().selected);
        QVERIFY(two->findChild<W4TableWindow*>() != nullptr);
        QCOMPARE(TextOf(two, "lbl2WkerT1"), QStringLiteral("1"));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(two->findChild<W4TableWindow*>() == nullptr);
        QCOMPARE(TextOf(two, "lbl2WkerT1"), QStringLiteral("3"));
        // The second pick is again worked from the 5 the visit began with: 5 - 3 = 2. Starting
        // from the 4 saved by the first pick would give 1.
        QCOMPARE(TextOf(two, "lbl2Wker3"), QStringLiteral("2"));
        QCOMPARE(TextOf(two, "lbl2WkerResult4"), QStringLiteral("3"));
        QCOMPARE(run_->record.W4Allowances, 2);
        QVERIFY(!Find(two, "cmdW4Back_0")->isEnabled());

        // The close button and Escape pick nothing.
        Click(two, "cmdTable1Show_0");
        Click(tableWindow(two), "cmdT1Exit");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(two->findChild<W4TableWindow*>() == nullptr);
        Click(two, "cmdTable1Show_0");
        QVERIFY(Activate(tableWindow(two)));
        list = Find<QListWidget>(tableWindow(two), "lstTableOne");
        list->setFocus();
        // A row is made current first, so that Escape is shown to drop it and not to pick it.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(two->findChild<W4TableWindow*>() == nullptr);
        QCOMPARE(TextOf(two, "lbl2WkerT1"), QStringLiteral("3"));
    }

    // The certificate's and the table window's close buttons: found by assistive technology by
    // their name, a button each with the press action, which closes the window; Escape closes
    // each from the keyboard.
    void closeButtonsWorkAccessiblyAndByKeyboard() {
        start();
        // Nothing here waits for the event loop beyond deferred deletes, so the press has to close
        // the window before doAction returns.
        auto pressClose = [](QWidget* window) {
            QAccessibleInterface* close =
                FindAccessible(QAccessible::queryAccessibleInterface(window), "Close");
            QVERIFY(close != nullptr);
            QCOMPARE(close->role(), QAccessible::Button);
            QVERIFY(close->actionInterface() != nullptr);
            QVERIFY(close->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
            close->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };

        window_->dispatch("W4");
        W4Certificate* w4 = certificate();
        pressClose(w4);
        // The certificate is read after its deferred deletes were flushed, so this check relies on
        // closing to hide it, not delete it. The table window, by contrast, must be gone from the
        // object tree after the same press.
        QVERIFY(!w4->isVisible());
        window_->dispatch("W4");
        w4 = certificate();
        // A tool window: the window system gives it the keys once the user switches to it.
        QApplication::setActiveWindow(w4);
        QVERIFY(QApplication::focusWidget() != nullptr &&
                w4->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!w4->isVisible());

        QWidget* two = open("TwoWork", "frm2Workers");
        // The value is noted before the table opens, so the comparison at the end holds whatever
        // the worksheet starts with.
        const QString tableOne = TextOf(two, "lbl2WkerT1");
        Click(two, "cmdTable1Show_0");
        pressClose(tableWindow(two));
        QVERIFY(two->findChild<W4TableWindow*>() == nullptr);
        QCOMPARE(TextOf(two, "lbl2WkerT1"), tableOne);
    }

    void exemptClickAndDoubleClick() {
        start();
        window_->dispatch("W4");
        W4Certificate* w4 = certificate();
        // First run: nothing stored.
        QCOMPARE(TextOf(w4, "txtName"), QStringLiteral("-"));
        for (const char* option : {"optSingle", "optMarried", "SSOption1"})
            QVERIFY(!Find<QRadioButton>(w4, option)->isChecked());
        QCOMPARE(TextOf(w4, "lblW4Line5"), QStringLiteral("0"));

        QWidget* exempt = Find(w4, "Label27");
        QWidget* line7 = Find(w4, "Label20");
        QVERIFY(!exempt->isVisible());
        QTest::mouseDClick(line7, Qt::LeftButton);
        QVERIFY(exempt->isVisible());
        QTest::mouseClick(line7, Qt::LeftButton);
        QVERIFY(!exempt->isVisible());
        // By keyboard: Space claims it and takes it back.
        line7->setFocus();
        QTest::keyClick(line7, Qt::Key_Space);
        QVERIFY(exempt->isVisible());
    }

    void printsAnImageOfTheFormWithoutTheCloseButtonAndHint() {
        start();
        window_->dispatch("W4");
        W4Certificate* w4 = certificate();
        QString output = run_->dir.filePath("w4.pdf");
        bool accept = true;
        // This hook answers in place of the printer dialog: it sends the job to a PDF file, and
        // its return value says whether the user accepted. It captures output and accept by
        // reference, so changing them later steers the later prints.
        w4->choosePrinter = [&](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(output);
            return accept;
        };
        PaintCounter closeButton(Find(w4, "cmdW4Exit"));
        PaintCounter hint(Find(w4, "lblPrint"));
        PaintCounter title(Find(w4, "Label2"));
        const QPoint background(w4->width() / 2, w4->height() - 12);
        // The double click must land on the form itself, so the point is first shown to have no
        // child widget under it that would receive the click instead.
        QCOMPARE(w4->childAt(background), nullptr);
        QTest::mouseDClick(w4, Qt::LeftButton, {}, background);

        // A widget drawn into the printed image gets a paint event. The title must have had one
        // and the close button and hint none, yet both must be visible again once the print is
        // done.
        QVERIFY(title.count > 0);
        QCOMPARE(closeButton.count, 0);
        QCOMPARE(hint.count, 0);
        QVERIFY(Find(w4, "cmdW4Exit")->isVisible());
        QVERIFY(Find(w4, "lblPrint")->isVisible());
        QFile pdf(output);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // Counts page objects in the raw PDF; [^s] keeps the "/Pages" tree node from counting as a
        // page. Latin-1 turns each byte into one character, so binary parts of the file do no
        // harm.
        QCOMPARE(QString::fromLatin1(bytes).count(QRegularExpression("/Type\\s*/Page[^s]")), 1);
        QVERIFY(run_->messages.isEmpty());

        // A cancelled dialog prints nothing; a print that fails says so.
        accept = false;
        output = run_->dir.filePath("cancelled.pdf");
        QTest::mouseDClick(w4, Qt::LeftButton, {}, background);
        // A fresh file name is used because w4.pdf already exists from the first print and would
        // hide a print that went ahead anyway.
        QVERIFY(!QFile::exists(output));
        QVERIFY(run_->messages.isEmpty());
        accept = true;
        // The folder doesn't exist, so the file can't be created. That must give one message, and
        // the close button must come back even though the print failed.
        output = run_->dir.filePath("no-such-folder/w4.pdf");
        QTest::mouseDClick(w4, Qt::LeftButton, {}, background);
        QCOMPARE(run_->messages.size(), 1);
        QVERIFY(run_->messages[0].contains("could not be printed"));
        QVERIFY(Find(w4, "cmdW4Exit")->isVisible());

        // Save as PDF from the context menu.
        // The name as the save dialog gives it, with the extension it added before asking
        // whether to replace a file.
        run_->nextPath = run_->dir.filePath("kept.pdf");
        w4->findChild<QAction*>("actSaveAsPdf")->trigger();
        QFile saved(run_->dir.filePath("kept.pdf"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().startsWith("%PDF"));
    }

    // A screen-reader or voice-control user works the Personal Allowances Worksheet by
    // accessible names: ticks, a count set as text, the page and Calculate buttons.
    void personalWorksheetThroughTheAccessibilityInterface() {
        start();
        QWidget* pers = open("Pers", "frmPersWkSht");
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(pers);
        auto named = [&](const QString& name, QAccessible::Role role) {
            // Searches depth first for both name and role, since a caption and the field it names
            // can share the same text. std::function is needed because a lambda can't call itself
            // by name.
            std::function<QAccessibleInterface*(QAccessibleInterface*)> find =
                [&](QAccessibleInterface* a) -> QAccessibleInterface* {
                if (a->role() == role && a->text(QAccessible::Name) == name) return a;
                for (int i = 0; i < a->childCount(); ++i)
                    if (QAccessibleInterface* f = find(a->child(i))) return f;
                return nullptr;
            };
            QAccessibleInterface* found = find(root);
            if (found == nullptr) qFatal("nothing accessible named %s", qPrintable(name));
            return found;
        };
        auto press = [](QAccessibleInterface* a) {
            QAccessibleActionInterface* actions = a->actionInterface();
            QVERIFY(actions != nullptr);
            // Check boxes offer a toggle action and plain buttons a press, so toggle is preferred
            // where it exists and one helper serves both.
            const QString action =
                actions->actionNames().contains(QAccessibleActionInterface::toggleAction())
                    ? QAccessibleActionInterface::toggleAction()
                    : QAccessibleActionInterface::pressAction();
            actions->doAction(action);
        };
        press(named("A.  Enter \"X\":", QAccessible::CheckBox));
        press(named("C.  Enter \"X\":", QAccessible::CheckBox));
        QTRY_VERIFY(Find<QCheckBox>(pers, "chkPersWkShtA_2")->isChecked());
        const QString lineD =
            "D.  Enter number of dependents (other than your spouse or yourself) you will claim "
            "on your tax return.";
        QAccessibleInterface* boxD = named(lineD, QAccessible::EditableText);
        boxD->setText(QAccessible::Value, "3");
        QCOMPARE(TextOf(pers, "txtPersWkEnterDeps"), QStringLiteral("3"));
        boxD->setText(QAccessible::Value, "2.5");  // not a whole count: refused
        QCOMPARE(TextOf(pers, "txtPersWkEnterDeps"), QStringLiteral("3"));
        press(named("Next Page", QAccessible::Button));
        QTRY_COMPARE(Find<QStackedWidget>(pers, "pnlW4PersWkShts")->currentIndex(), 1);
        press(named("Calculate", QAccessible::Button));
        const QString lineH =
            "H.  Add and enter total here. Note: This amount may be different from the number of "
            "exemptions you claim on your return.";
        // Two ticks and 3 dependents give 1 + 1 + 3 = 5; the refused 2.5 has left the 3 in place.
        // The field is looked up anew on every retry until the total appears.
        QTRY_COMPARE(named(lineH, QAccessible::EditableText)->text(QAccessible::Value),
                     QStringLiteral("5"));
        QCOMPARE(run_->record.W4Allowances, 5);
    }
};

}  // namespace qm::ui::test

// The .moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file,
// and its meta-object is what lets Qt Test find the slots.
QUILLMARK_UI_TEST(w4, qm::ui::test::W4Test);
#include "w4_test.moc"
