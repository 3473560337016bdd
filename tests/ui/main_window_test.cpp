// The main window: the first screen, the navigation items, and names for assistive technology.
#include "ui/shell/main_window.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStatusBar>
#include <QTextBrowser>
#include <QtTest>

#include "ui/dialogs/about_box.h"
#include "ui/dialogs/calendar_popup.h"
#include "ui/dialogs/help_window.h"
#include "ui/screens/local_tax_raise_dialog.h"
#include "ui/screens/main_worksheet.h"
#include "ui/screens/personal_info.h"
#include "ui/shell/navigation_bar.h"
#include "ui/widgets/controls.h"
#include "ui_test_main.h"
#include "ui_test_support.h"

namespace qm::ui::test {

// Drives the program through its main window with clicks, keys and accessibility actions, then
// checks which screen is open, what it displays and what reached the settings or the record. A
// test prepares settings and files through run_, calls start() to get the window in window_, moves
// between screens mostly with chooseItem(), and reads the outcome with openScreens() and
// Display(). What start-up is meant to read has to be written before start(). Opening a screen
// replaces the one shown, so pointers to a screen have to be fetched again afterwards. QTRY macros
// stand where a result may arrive through the event loop.
class MainWindowTest : public QObject, ProgramFixture {
    Q_OBJECT

  private slots:
    // Qt Test calls this before each test function and again before each data row, so settings
    // written by one row don't reach the next. The window is left to start(), which gives a test
    // time to write settings or files first.
    void init() { run_ = std::make_unique<Run>(); }
    void cleanup() {
        // The window is destroyed before the Run it was started on, the reverse of the order in
        // which init() and start() make them.
        window_.reset();
        run_.reset();
    }

    // The program starts without the print, sound and chart libraries: they come with the
    // module that is loaded on their first use. (In a process of its own, where no other test
    // has printed.)
    void startsWithoutThePrintSoundAndChartLibraries() {
        // An empty map would contain no library names at all, so the absence checks below would
        // prove nothing.
        if (MappedFiles().isEmpty()) QSKIP("this system shows no map of a process");
        QM_IN_FRESH_PROCESS();
        start();
        QCOMPARE(openScreens(), QStringList{"frmMain"});
        const QByteArray loaded = MappedFiles();
        // Widgets is certain to be loaded once a window exists. Finding it shows that the map
        // lists libraries under these names; without this check, a change in naming would let the
        // loop pass unnoticed.
        QVERIFY(loaded.contains("libQt6Widgets"));
        for (const char* library :
             {"libQt6PrintSupport", "libQt6Multimedia", "libQt6Charts", "libquillmark_extras"})
            QVERIFY2(!loaded.contains(library), library);
    }

    void opensCentredAtItsSize() {
        MainWindow* w = start();
        QCOMPARE(w->windowTitle(), QStringLiteral("Quillmark"));
        // The design's 8685 x 5415 twips on the grid of the screens' font, or more where the
        // worksheet needs it to show whole.
        const TwipsGrid grid = TwipsGrid::For(ScreenFont(8.25));
        QVERIFY(w->centralWidget()->width() >= grid.x(8685));
        QVERIFY(w->centralWidget()->height() >= grid.y(5415));
        QCOMPARE(openScreens(), QStringList{"frmMain"});
        QWidget* sheet = screenInView();
        // A screen smaller than its own minimum would be cut off in the window. The message gives
        // both sizes, because a bare failure would not tell which dimension fell short.
        QVERIFY2(
            sheet->width() >= sheet->minimumWidth() && sheet->height() >= sheet->minimumHeight(),
            qPrintable(QStringLiteral("%1x%2 shows a screen of %3x%4")
                           .arg(sheet->width())
                           .arg(sheet->height())
                           .arg(sheet->minimumWidth())
                           .arg(sheet->minimumHeight())));
        // first() needs a non-empty list, so this relies on the check above that frmMain is open.
        QVERIFY(window_->mdiArea()->subWindowList().first()->isMaximized());
    }

    void startUpScreenFollowsDontShow_data() {
        QTest::addColumn<QString>("dontShow");  // empty: never written
        QTest::addColumn<QString>("screen");
        QTest::newRow("first run opens the worksheet") << QString() << "frmMain";
        QTest::newRow("ticked opens personal information") << "-1"
                                                           << "frmName";
        QTest::newRow("cleared opens the worksheet") << "0"
                                                     << "frmMain";
    }
    void startUpScreenFollowsDontShow() {
        QFETCH(QString, dontShow);
        QFETCH(QString, screen);
        // Only a null string leaves the setting unwritten; an empty but non-null one would be
        // written as an empty value. The first row uses QString(), which is null, so it exercises
        // a missing setting.
        if (!dontShow.isNull()) run_->settings->write("User", "DontShow", dontShow.toStdString());
        start();
        QCOMPARE(openScreens(), QStringList{screen});
    }

    // Follows the box through a full cycle: a click stores "-1", the restarted program opens on
    // frmName, and a second click stores "0". The caption turns with the state, "Show Me" while
    // ticked and "Don't Show Me" once cleared.
    void startUpBoxWritesDontShowForTheNextRun() {
        start();
        chooseItem("Personal");
        QCOMPARE(openScreens(), QStringList{"frmName"});
        auto* screen = window_->findChild<PersonalInfo*>("frmName");
        auto* box = Find<QAbstractButton>(screen, "chkDontShow");
        Click(screen, "chkDontShow");
        QCOMPARE(box->text(), QStringLiteral("Show Me"));
        QCOMPARE(run_->settings->read("User", "DontShow", ""), std::string("-1"));

        // Destroying the window also destroys its screens, so screen and box dangle from here on.
        // That is why the screen is looked up again after start() and the box is found afresh for
        // its caption.
        window_.reset();
        run_->restart();
        start();
        QCOMPARE(openScreens(), QStringList{"frmName"});
        screen = window_->findChild<PersonalInfo*>("frmName");
        Click(screen, "chkDontShow");
        QCOMPARE(Find<QAbstractButton>(screen, "chkDontShow")->text(),
                 QStringLiteral("Don't Show Me"));
        QCOMPARE(run_->settings->read("User", "DontShow", ""), std::string("0"));
    }

    // The accessible toggle has to have the same three effects as a mouse click: the checked
    // state, the caption and the stored setting. A toggle that only flipped the state would fail
    // on the last check.
    void startUpBoxToggledAccessibly() {
        start();
        chooseItem("Personal");
        auto* screen = window_->findChild<PersonalInfo*>("frmName");
        auto* box = Find<QAbstractButton>(screen, "chkDontShow");
        QVERIFY(DoAccessibly(box, QAccessibleActionInterface::toggleAction()));
        QVERIFY(box->isChecked());
        QCOMPARE(box->text(), QStringLiteral("Show Me"));
        QCOMPARE(run_->settings->read("User", "DontShow", ""), std::string("-1"));
    }

    // The screen shows the status it stored; the worksheet's status only when it stored none.
    void personalScreenShowsTheStoredStatus_data() {
        // The position of "True" in the list is the number of the button expected. In the first
        // row it is at 2 while the worksheet's status is "1", so button 2 must win; with no "True"
        // stored, a status of "1" or "0" selects button 1 or 0.
        QTest::addColumn<QStringList>("marital");  // Marital0..2; empty: never stored
        QTest::addColumn<QString>("maritalStat");
        QTest::addColumn<int>("shown");
        QTest::newRow("higher single rate stored")
            << QStringList{"False", "False", "True"} << "1" << 2;
        QTest::newRow("married stored, worksheet single")
            << QStringList{"True", "False", "False"} << "1" << 0;
        QTest::newRow("nothing stored: the worksheet's") << QStringList{} << "1" << 1;
        QTest::newRow("none true: the worksheet's")
            << QStringList{"False", "False", "False"} << "0" << 0;
    }
    void personalScreenShowsTheStoredStatus() {
        QFETCH(QStringList, marital);
        QFETCH(QString, maritalStat);
        QFETCH(int, shown);
        // For an empty list the loop writes nothing, so the row tests absent settings, not ones
        // set to "False".
        for (int i = 0; i < marital.size(); ++i)
            run_->settings->write("User", "Marital" + std::to_string(i), marital[i].toStdString());
        run_->settings->write("Settings", "MaritalStat", maritalStat.toStdString());
        start();
        chooseItem("Personal");
        auto* screen = window_->findChild<PersonalInfo*>("frmName");
        // All three buttons are compared, so the test also fails if a second one is checked or
        // none is.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(Find<QAbstractButton>(screen, QStringLiteral("optMaritalStatus_%1").arg(i))
                         ->isChecked(),
                     i == shown);
    }

    void personalInformationOkStoresAndShowsTheWorksheet() {
        start();
        chooseItem("Personal");
        auto* screen = window_->findChild<PersonalInfo*>("frmName");
        // With no name stored the box starts out as "-", not empty, so it has to be emptied
        // explicitly to reach the refusal below.
        QCOMPARE(Find<QLineEdit>(screen, "txtName")->text(), QStringLiteral("-"));
        TypeInto(screen, "txtName", "");
        Click(screen, "cmdExit");  // an empty name keeps the screen and writes nothing
        QCOMPARE(openScreens(), QStringList{"frmName"});
        // The default "absent" comes back only if the setting was not written. With "" as the
        // default, a stored empty name would look the same as no name.
        QCOMPARE(run_->settings->read("User", "UName", "absent"), std::string("absent"));

        TypeInto(screen, "txtName", "Pat Q. Public");
        TypeInto(screen, "txtSSN", "123-45-6789");
        Click(screen, "optMaritalStatus_1");
        Click(screen, "cmdExit");
        QCOMPARE(run_->settings->read("User", "UName", ""), std::string("Pat Q. Public"));
        QCOMPARE(run_->settings->read("User", "USSN", ""), std::string("123-45-6789"));
        // The status is stored as three separate settings, and the two not chosen must be written
        // as "False" as well. Choosing button 1 gives False, True, False.
        QCOMPARE(run_->settings->read("User", "Marital0", ""), std::string("False"));
        QCOMPARE(run_->settings->read("User", "Marital1", ""), std::string("True"));
        QCOMPARE(run_->settings->read("User", "Marital2", ""), std::string("False"));
        QCOMPARE(openScreens(), QStringList{"frmMain"});
    }

    void openAndSaveItemsPressOpenAndSave() {
        start();
        run_->nextPath.clear();  // cancel both dialogs
        chooseItem("OpenFile");
        chooseItem("SaveFile");
        // Comparing the whole list shows that each item opened one dialog and that it was its own,
        // in the order chosen.
        QCOMPARE(run_->dialogTitles, (QStringList{"Open a File", "Save File"}));
        QCOMPARE(openScreens(), QStringList{"frmMain"});
    }

    void newEmptiesTheBoxesAndKeepsTheRecord() {
        start();
        MainWorksheet* sheet = window_->worksheet();
        TypeInto(sheet, "txtIncome", "500");
        // Calculating puts the 500 into the record, which the last check needs: New has to clear
        // what is on screen while the calculated GrossPay stays.
        Click(sheet, "cmdToolBar_0");
        chooseItem("NewFile");
        QCOMPARE(openScreens(), QStringList{"frmMain"});
        // Fetched again because the item may have put another worksheet in place of the first; the
        // old pointer might no longer be valid.
        sheet = window_->worksheet();
        for (const char* box : {"txtIncome", "txtHours", "txt401k", "txtPreTax", "txtPreFICA"})
            QCOMPARE(Find<QLineEdit>(sheet, box)->text(), QString());
        QCOMPARE(Display(sheet), QString());
        QCOMPARE(run_->record.GrossPay, 500_usd);
    }

    // The raise dialog changes the worksheet the window shows; with that worksheet exited, the
    // one the window opens for it.
    void raiseChangesTheWindowsWorksheet() {
        // These two give the old wage the dialog shows, 500 / 40 = $12.50 an hour. They are
        // written before start() so that the worksheet opens with them.
        run_->settings->write("Settings", "IncAmt", "500");
        run_->settings->write("Settings", "Hours", "40");
        start();
        MainWorksheet* sheet = window_->worksheet();
        Click(sheet, "cmdToolBar_0");
        Click(sheet, "cmdAdditional_1");
        LocalTaxRaiseDialog* dialog = window_->localTaxDialog();
        QVERIFY(dialog->isVisible());
        QCOMPARE(Find<QLineEdit>(dialog, "lblOldShow")->text(), QStringLiteral("$12.50"));
        // The entry is a percentage: 12.50 raised by 3% is 12.875, and 40 hours at that wage make
        // 515.00.
        TypeInto(dialog, "txtRaise_0", "3");
        // OK pressed as an assistive tool presses it.
        QVERIFY(PressAccessibly(Find(dialog, "cmdExit_2")));
        QTRY_VERIFY(!dialog->isVisible());  // the press is an animated click
        QCOMPARE(run_->record.GrossPay, 515_usd);
        QCOMPARE(Display(sheet).split('\n').value(0), QStringLiteral("Gross Pay: \t$515.00"));

        Click(sheet, "cmdAdditional_1");
        QVERIFY(Activate(window_.get()));
        Click(sheet, "cmdToolBarExit");
        // The worksheet may take a turn of the event loop to go. The window must report null by
        // then, while the dialog stays open without a worksheet.
        QTRY_VERIFY(window_->worksheet() == nullptr);
        QVERIFY(dialog->isVisible());
        TypeInto(dialog, "txtRaise_0", "10");
        // A raise leaves the new wage in this box, as the next test shows, so it is emptied to
        // leave the percentage as the only entry.
        TypeInto(dialog, "txtRaise_1", "");
        Click(dialog, "cmdExit_2");
        sheet = window_->worksheet();
        QVERIFY(sheet != nullptr);
        // The second raise starts from the 500 entered, not from the raised 515: 500 plus 10% is
        // 550, whereas 515 plus 10% would be 566.50.
        QCOMPARE(run_->record.GrossPay, 550_usd);
        QCOMPARE(Display(sheet).split('\n').value(0), QStringLiteral("Gross Pay: \t$550.00"));
    }

    // The dialog stays while its worksheet closes and another opens: what it does then (Find,
    // the raise, its raise page) is done to the new worksheet, with that worksheet's entries.
    void dialogFollowsTheWorksheetOpenedAfterIt() {
        run_->settings->write("Settings", "IncAmt", "500");
        run_->settings->write("Settings", "Hours", "40");
        start();
        // A QPointer turns null when its object is destroyed, which lets the test prove that the
        // first worksheet is really gone. A plain pointer would merely dangle.
        QPointer<MainWorksheet> first = window_->worksheet();
        Click(first, "cmdToolBar_0");
        Click(first, "cmdAdditional_1");
        LocalTaxRaiseDialog* dialog = window_->localTaxDialog();
        QVERIFY(dialog->isVisible());
        QCOMPARE(Find<QLineEdit>(dialog, "lblOldShow")->text(), QStringLiteral("$12.50"));

        QVERIFY(Activate(window_.get()));
        chooseItem("Calc");
        // deleteLater() takes effect only when its event is delivered, and the test function does
        // not return to an event loop in between. Without this call the old worksheet could still
        // exist at the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        MainWorksheet* second = window_->worksheet();
        QVERIFY(second != nullptr);
        QVERIFY(dialog->isVisible());
        // The worked example's entries, on 20 hours a week.
        TypeInto(second, "txtIncome", "100");
        Click(second, "optStatus_1");
        TypeIntoCombo(second, "cboExemptions", "1");
        Click(second, "optFrequency_0");
        TypeInto(second, "txtHours", "20");
        Click(second, "cmdToolBar_0");

        // Find works backwards from the check wanted to the gross pay. In the worked example a
        // gross of 500 leaves a check of 402.19, so the entry must change from the 100 typed above
        // to 500.
        TypeInto(dialog, "txtWantedCheck", "402.19");
        Click(dialog, "cmdGrossFor");
        QCOMPARE(second->incomeEntry(), QStringLiteral("500"));
        QCOMPARE(Display(second), QString::fromLatin1(kWorkedExampleStub));

        // The raise on the page still open: Old as shown, the hours of the new worksheet.
        TypeInto(dialog, "txtRaise_0", "10");
        TypeInto(dialog, "txtRaise_1", "");
        Click(dialog, "cmdExit_2");
        QCOMPARE(Find<QLineEdit>(dialog, "txtRaise_1")->text(), QStringLiteral("13.75"));
        // The page still holds the old wage of 12.50, and 10% more is 13.75. Multiplied by the new
        // worksheet's 20 hours that is 275; the first worksheet's 40 hours would have given 550.
        QCOMPARE(run_->record.GrossPay, 275_usd);
        QCOMPARE(Display(second).split('\n').value(0), QStringLiteral("Gross Pay: \t$275.00"));
        // A raise changes the record and the stub but leaves the income entry alone, so a later
        // raise starts from the same 500.
        QCOMPARE(second->incomeEntry(), QStringLiteral("500"));

        // The raise page opened again shows the new worksheet's wage.
        QVERIFY(Activate(window_.get()));
        Click(second, "cmdAdditional_1");
        QVERIFY(dialog->isVisible());
        // The wage is worked out anew from the second worksheet, 500 / 20 = 25.00, and replaces
        // the 12.50 left on the page.
        QCOMPARE(Find<QLineEdit>(dialog, "lblOldShow")->text(), QStringLiteral("$25.00"));
        dialog->hide();
    }

    // The window goes on working with no screen in it. worksheet() is null in that state, so
    // callers have to check it, and the Calc item opens a new worksheet.
    void worksheetExitClosesIt() {
        start();
        Click(window_->worksheet(), "cmdToolBarExit");
        QCOMPARE(openScreens(), QStringList{});
        QVERIFY(window_->worksheet() == nullptr);
        chooseItem("Calc");
        QCOMPARE(openScreens(), QStringList{"frmMain"});
    }

    // Every screen item of the navigation bar opens its own screen in place of the one shown.
    void screenItemsOpenTheirScreens() {
        start();
        // Calc comes last because the program starts on frmMain. Placed first, its check would
        // pass even if the item did nothing.
        const std::pair<const char*, const char*> items[] = {
            {"Multi", "frmMultiCheck"}, {"Pers", "frmPersWkSht"},  {"Ded", "frmDednAdj"},
            {"TwoWork", "frm2Workers"}, {"StateInfo", "frmState"}, {"Personal", "frmName"},
            {"Calc", "frmMain"},
        };
        for (const auto& [key, screen] : items) {
            chooseItem(key);
            // Comparing with a list of one also shows that the previous screen was closed, not
            // just covered.
            QCOMPARE(openScreens(), QStringList{screen});
        }
    }

    void helpOpensAtItsKeywordOrSaysThereIsNoPage() {
        QVERIFY(QDir(run_->dir.path()).mkpath("help"));
        // The keyword list has tab-separated fields: help file, keyword, page. Contents is the
        // only keyword given a page here, so another topic has none to find.
        QVERIFY(WriteFile(run_->dir.filePath("help/keywords.tsv"),
                          "Quillmark.hlp\tContents\tindex.html\n"));
        QVERIFY(WriteFile(run_->dir.filePath("help/index.html"),
                          "<html><body><h1>Using Quillmark</h1></body></html>"));
        // The program draws in the screens' small font; the pages keep the desktop's own.
        struct RestoreFont {
            // Taken before setFont() below and put back by the destructor. The application font is
            // shared by the whole process, and a failing QVERIFY returns from the test at once, so
            // a plain call at the end could be skipped.
            QFont font = QApplication::font();
            ~RestoreFont() { QApplication::setFont(font); }
        } restore;
        QApplication::setFont(ScreenFont(8.25));
        start();
        chooseItem("Help");
        auto* help = qobject_cast<HelpWindow*>(QApplication::topLevelWidgets().value(0));
        // The help window is searched for among the top-level widgets, whose order is not fixed,
        // so the first one alone is not enough.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* h = qobject_cast<HelpWindow*>(top)) help = h;
        QVERIFY(help != nullptr);
        QVERIFY(help->browser()->toPlainText().contains("Using Quillmark"));
        chooseItem("W4Help");
        // No page belongs to this topic, so the text must name what was asked for. The same
        // pointer is used again, which requires the second request to show in the window already
        // open.
        QVERIFY(help->browser()->toPlainText().contains("Form W4 Instructions"));
        const QFont reading = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        QCOMPARE(help->browser()->font().families(), reading.families());
        QCOMPARE(help->browser()->font().pointSizeF(), reading.pointSizeF());
        help->close();
    }

    void keyboardChoosesItems() {
        start();
        // The worksheet is closed first so that frmMain can only come from the Return key below.
        Click(window_->worksheet(), "cmdToolBarExit");
        QCOMPARE(openScreens(), QStringList{});
        NavigationBar* bar = window_->navigationBar();
        // A hidden widget does not get the focus until it is shown, so the item's group has to be
        // opened before setFocus().
        bar->setCurrentWidget(bar->groupPage("Calculations"));
        bar->item("Analysis")->setFocus();
        // The target is read again for each key because Up moves the focus. Two steps lead from
        // Analysis to Calc, and nothing opens until Return is pressed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), bar->item("Calc"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(openScreens(), QStringList{"frmMain"});
        bar->item("Personal")->setFocus();
        QTest::keyClick(bar->item("Personal"), Qt::Key_Space);
        QCOMPARE(openScreens(), QStringList{"frmName"});
    }

    // Every item offers the press action to assistive technology, and it dispatches.
    void itemsPressedAccessibly() {
        start();
        NavigationItem* about = window_->navigationBar()->item("About");
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(about);
        QCOMPARE(a->role(), QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("About"));
        QVERIFY(DoAccessibly(about, QAccessibleActionInterface::pressAction()));
        AboutBox* box = nullptr;
        // The search is repeated on each try, so box is set as soon as the dialog exists. The
        // press can return before that.
        QTRY_VERIFY((box = window_->findChild<AboutBox*>()) != nullptr);
        QTRY_VERIFY(box->isVisible());
        // A dialog with a plain name, closed by Escape.
        QAccessibleInterface* boxInfo = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(boxInfo->role(), QAccessible::Dialog);
        QCOMPARE(boxInfo->text(QAccessible::Name), QStringLiteral("About Quillmark"));
        // A screen reader speaks the accessible name as it stands, so markup from the label's text
        // must not be in it.
        const QString text = Find(box, "lblAbout")->accessibleName();
        QVERIFY2(!text.contains('<') && text.startsWith("Quillmark"), qPrintable(text));
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(!box->isVisible());

        QVERIFY(DoAccessibly(window_->navigationBar()->item("Personal"),
                             QAccessibleActionInterface::pressAction()));
        QTRY_COMPARE(openScreens(), QStringList{"frmName"});
    }

    // The open group shows all its items, none cut off or scrolled away.
    void everyItemOfTheOpenGroupIsVisible() {
        start();
        // The helper returns its findings as a list of texts. Joining them reports every problem
        // it found in one failure.
        const QStringList problems = NavigationItemProblems(window_->navigationBar());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // An item's height is worked out once per width; a new font or caption is measured anew.
    void itemHeightFollowsItsFontAndCaption() {
        start();
        NavigationItem* item = window_->navigationBar()->item("Personal");
        const int width = item->width();
        // This first call works out the height for the width, so a stale value would show up
        // below. The width stays the same throughout, so a different result can come only from the
        // font or the caption, and restoring either has to bring the old height back.
        const int height = item->heightForWidth(width);
        const QFont font = item->font();
        QFont larger = font;
        larger.setPointSizeF(font.pointSizeF() * 2);
        item->setFont(larger);
        QVERIFY(item->heightForWidth(width) > height);
        item->setFont(font);
        QCOMPARE(item->heightForWidth(width), height);
        const QString caption = item->text();
        item->setText(caption + QStringLiteral(" and more words to wrap"));
        QVERIFY(item->heightForWidth(width) > height);
        item->setText(caption);
        QCOMPARE(item->heightForWidth(width), height);
    }

    // F6 and Shift+F6 move the focus between the navigation bar and the open screen.
    void paneKeysReachTheNavigationBar() {
        start();
        MainWorksheet* sheet = window_->worksheet();
        // The focus may arrive only after the window becomes active. Waiting for it also ensures
        // that keyClick() has a widget to send to.
        QTRY_VERIFY(sheet->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QVERIFY(window_->navigationBar()->isAncestorOf(QApplication::focusWidget()));
        // Being inside the bar is not enough: the focus must be on an item, so that the next key
        // can choose it.
        QVERIFY(qobject_cast<NavigationItem*>(QApplication::focusWidget()) != nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
        QVERIFY(sheet->isAncestorOf(QApplication::focusWidget()));
        // The group captions have mnemonics.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
        QTRY_COMPARE(window_->navigationBar()->currentWidget(),
                     window_->navigationBar()->groupPage("W4"));
    }

    void helpWindowIsAWindowEscapeCloses() {
        start();
        chooseItem("Help");
        HelpWindow* help = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* h = qobject_cast<HelpWindow*>(top)) help = h;
        QVERIFY(help != nullptr);
        QCOMPARE(QAccessible::queryAccessibleInterface(help)->role(), QAccessible::Window);
        QVERIFY(Activate(help));
        // The key goes to the text browser inside the window, where a reader's focus would be, and
        // must still close the window around it.
        QTest::keyClick(help->browser(), Qt::Key_Escape);
        QTRY_VERIFY(!help->isVisible());
    }

    // After Open, Calculate and the window's status line say why it is off and how to go on.
    void openedStubSaysWhyCalculateIsOff() {
        start();
        MainWorksheet* sheet = window_->worksheet();
        run_->nextPath = run_->dir.filePath("week.pay");
        // The file holds one line of a stub and none of the worksheet's entries, so there is
        // nothing to calculate from after it is opened.
        QVERIFY(WriteFile(run_->nextPath, "Gross Pay: \t$500.00\n"));
        Click(sheet, "cmdToolBar_1");
        auto* calculate = Find<QAbstractButton>(sheet, "cmdToolBar_0");
        QVERIFY(!calculate->isEnabled());
        QVERIFY(calculate->toolTip().contains("opened from a file"));
        QVERIFY(window_->statusBar()->currentMessage().contains("New or Clear"));
        // This button ends the opened state. Calculate comes back and the status line is emptied
        // with it, so the advice does not outlast its cause.
        Click(sheet, "cmdToolBar_5");
        QVERIFY(calculate->isEnabled());
        QVERIFY(window_->statusBar()->currentMessage().isEmpty());
    }

    // The navigation bar's Save writes the stub shown, as the toolbar's does.
    void saveItemSavesTheStubShown() {
        MainWindow* w = start();
        MainWorksheet* sheet = w->worksheet();
        EnterWorkedExample(sheet);
        // Makes sure there is a stub to save; otherwise a failure further down could not be told
        // from a worksheet that had not calculated.
        QVERIFY(Display(sheet).contains("Check Amt"));
        run_->nextPath = run_->dir.filePath("item.pay");
        chooseItem("SaveFile");
        QFile saved(run_->nextPath);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY2(saved.readAll().contains("Check Amt: \t$402.19"), "the file holds no stub");
        // The screen is asked for anew, so this also fails if choosing the item had replaced the
        // worksheet with an empty one.
        QVERIFY(Display(screenInView()).contains("Check Amt"));
    }

    // A group's mnemonic opens the group and takes the focus to its first item.
    void groupMnemonicFocusesItsFirstItem() {
        MainWindow* w = start();
        QTRY_VERIFY(w->worksheet()->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
        NavigationBar* bar = w->navigationBar();
        QTRY_COMPARE(bar->currentWidget(), bar->groupPage("W4"));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(bar->item("Pers")));
    }

    // Escape closes the calendar, with the focus anywhere in it.
    void calendarClosesWithEscape() {
        MainWindow* w = start();
        CalendarPopup* popup = CalendarPopup::open(w);
        // Keyboard focus works only in the active window, so the popup has to become active before
        // its calendar can take the focus.
        QVERIFY(QTest::qWaitForWindowActive(popup));
        auto* calendar = Find<QCalendarWidget>(popup, "Mh3dCalendar1");
        calendar->setFocus();
        QTRY_VERIFY(popup->isAncestorOf(QApplication::focusWidget()));
        // The calendar may hand the focus to one of its inner widgets, so the key is sent to
        // whichever has it. The popup must close from there too.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!popup->isVisible());
    }

    // In the worksheet's state list an arrow only moves the selection; Enter picks it.
    void stateListArrowsMoveEnterPicks() {
        MainWindow* w = start();
        MainWorksheet* sheet = w->worksheet();
        auto* states = Find<QComboBox>(sheet, "cboState");
        states->setFocus();
        QTest::keyClick(states, Qt::Key_Down);
        QCOMPARE(states->currentIndex(), 1);
        // Lets queued work run before the check. Without it, a state screen opened slightly later
        // by the arrow key would go unnoticed.
        QCoreApplication::processEvents();
        QCOMPARE(openScreens(), QStringList{"frmMain"});
        QTest::keyClick(states, Qt::Key_Down);
        QCOMPARE(states->currentIndex(), 2);
        QTest::keyClick(states, Qt::Key_Up);
        QCOMPARE(states->currentIndex(), 1);
        QCOMPARE(openScreens(), QStringList{"frmMain"});
        QTest::keyClick(states, Qt::Key_Return);
        QTRY_VERIFY(openScreens().contains("frmState"));
    }

    void calendarShowsThisMonthInOneWindow() {
        MainWindow* w = start();
        CalendarPopup* first = CalendarPopup::open(w);
        // A second request must return the popup already open; comparing the pointers shows that
        // no second one was made.
        QCOMPARE(CalendarPopup::open(w), first);
        auto* calendar = Find<QCalendarWidget>(first, "Mh3dCalendar1");
        QCOMPARE(calendar->monthShown(), QDate::currentDate().month());
        QCOMPARE(calendar->yearShown(), QDate::currentDate().year());
        first->close();
    }

    void maximizingReturnsToNormal() {
        MainWindow* w = start();
        // The window undoes the maximizing by itself, possibly a moment later, so the test waits
        // for the normal state.
        w->showMaximized();
        QTRY_VERIFY(!w->isMaximized());
    }

    // Every control an assistive-technology client can reach has a name, and every input and
    // button is reachable with the keyboard.
    void everyControlIsNamedAndReachable() {
        start();
        // The dialog is opened while the worksheet is still there to open it. Choosing Personal
        // next replaces that worksheet, but the dialog remains to be examined.
        window_->worksheet()->findChild<QAbstractButton*>("cmdAdditional_0")->click();
        LocalTaxRaiseDialog* dialog = window_->localTaxDialog();
        chooseItem("Personal");
        auto* personal = window_->findChild<PersonalInfo*>("frmName");
        QVERIFY(personal != nullptr);
        // The window now holds the personal screen, so a separate worksheet is built to have its
        // controls walked as well. It is local and is destroyed before cleanup() resets the run.
        auto worksheet = std::make_unique<MainWorksheet>(*run_->session);
        for (QWidget* root :
             {static_cast<QWidget*>(window_.get()), static_cast<QWidget*>(worksheet.get()),
              static_cast<QWidget*>(dialog)}) {
            for (QWidget* w : root->findChildren<QWidget*>()) {
                const bool control = qobject_cast<QAbstractButton*>(w) ||
                                     qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                                     w->inherits("QAbstractItemView") ||
                                     w->inherits("QPlainTextEdit");
                bool insideCombo = false;
                // Climbs all the way up the parents, because a combo box's list and line edit can
                // sit several levels below it. Those parts are reached through the combo box,
                // which is checked itself.
                for (QObject* up = w->parent(); up != nullptr; up = up->parent())
                    insideCombo = insideCombo || up->inherits("QComboBox");
                if (!control || insideCombo) continue;
                // Buttons directly under a QMdiSubWindow belong to its frame, not to a screen.
                // parent() cannot be null here, since findChildren() returns only descendants of
                // root.
                if (w->inherits("QScrollBar") || w->parent()->inherits("QMdiSubWindow")) continue;
                const QString who = w->objectName() + " (" + w->metaObject()->className() + ")";
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
                QVERIFY2(a && !a->text(QAccessible::Name).isEmpty(), qPrintable(who));
                // Placed after the name check on purpose: these parts still need an accessible
                // name and are excused only from keyboard focus.
                if (w->objectName().startsWith("qt_")) continue;  // Qt's own inner parts
                // focusPolicy() is a set of bits, so this accepts a control that takes Tab alone
                // or together with clicks and the wheel.
                QVERIFY2(w->focusPolicy() & Qt::TabFocus, qPrintable(who));
            }
        }
    }
};

}  // namespace qm::ui::test

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included at
// its end; without it, the meta-object that Qt Test uses to find the slots would be undefined.
QUILLMARK_UI_TEST(main_window, qm::ui::test::MainWindowTest);
#include "main_window_test.moc"
