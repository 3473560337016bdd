// The state options screen: opening it, its set-up per state, Accept, the values after a restart,
// and the same stub as the command-line tool for options set through the screen.
#include "ui/screens/state_options.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QRadioButton>
#include <QtTest>

#include "states/state_framework.h"
#include "states/state_options.h"
#include "ui/screens/main_worksheet.h"
#include "ui/shell/main_window.h"
#include "ui/shell/navigation_bar.h"
#include "ui/widgets/money_edit.h"
#include "ui_test_main.h"
#include "ui_test_support.h"

namespace qm::ui::test {

namespace {

// Picks an entry from a list as a user does: opens it, moves to the entry, presses Enter.
void Pick(QWidget* root, const QString& listName, const QString& entry) {
    auto* combo = Find<QComboBox>(root, listName);
    // findText matches the whole entry, case included, and gives -1 when the list lacks it. A
    // failing check here returns from Pick only: the test is marked failed, but its next line
    // still runs.
    const int row = combo->findText(entry);
    QVERIFY2(row >= 0, qPrintable(entry));
    // The choice goes through the open popup, because Return there makes the list report a user's
    // choice even when the entry was already the current one. Setting the index from code would
    // change the text without that.
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    view->setCurrentIndex(view->model()->index(row, 0));
    QTest::keyClick(view, Qt::Key_Return);
}

// Gives the entries in list order, so comparing the result checks the order and the number of
// entries along with their texts.
QStringList Entries(QComboBox* combo) {
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    return entries;
}

}  // namespace

// Each test gets a fresh Run from init() but no window, so it can write settings first and then
// call start(), which lets the program find them as it starts. The tests then work the worksheet
// and the options screen by widget name and check three places: the widgets, the run's record and
// the stored settings. A test that leaves a screen fetches it again through screen() or
// pickOnWorksheet() before using it further.
class StateOptionsTest : public QObject, ProgramFixture {
    Q_OBJECT

    void restart() {
        // The window goes first here, as in cleanup(), so that it is gone before the run beneath
        // it changes. Widget pointers taken before a restart are dead afterwards.
        window_.reset();
        run_->restart();
        start();
    }
    // Asks the window each time, so the answer is still right after restart() has replaced the
    // window.
    QWidget* sheet() { return window_->worksheet(); }
    // The options screen when it is open and not closing.
    QWidget* screen() {
        // A closed screen waiting for its deferred deletion would still be found by name, so
        // pending deletions are carried out first. This also ends the life of any pointer to such
        // a screen that a test still holds.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* s = window_->findChild<StateOptions*>("frmState");
        return s != nullptr && s->isVisible() ? s : nullptr;
    }
    // Opens the options screen by picking the state on the worksheet.
    QWidget* pickOnWorksheet(const QString& state) {
        // The result is null when the pick opened no screen, which onlyMarkedStatesOpenTheScreen()
        // relies on.
        Pick(sheet(), "cboState", state);
        return screen();
    }
    // Needs the options screen open, because screen() gives null otherwise. The same holds for
    // caption().
    QString listText() { return Find<QComboBox>(screen(), "cboSpecialDeps")->currentText(); }
    QString caption(const QString& name) { return Find<QLabel>(screen(), name)->text(); }
    // The fallback \"absent\" is a text the tests never expect, so a key that was never written
    // cannot pass for a stored \"0\" or \"N\".
    std::string stored(const char* section, const char* key) {
        return run_->settings->read(section, key, "absent");
    }

  private slots:
    // Qt Test calls this before each test function and before each data row, so no settings or
    // record carry over from one to the next.
    void init() { run_ = std::make_unique<Run>(); }
    // Runs after a failed test too, since a failing check only returns from the test function.
    void cleanup() {
        window_.reset();
        run_.reset();
    }

    // The screen offers what the engine says each state asks for, and captions every list it
    // enables; a state without rules gets the dependents only.
    void eachStateShowsWhatItsRulesAskFor() {
        start();
        chooseItem("StateInfo");
        QWidget* s = screen();
        QVERIFY(s != nullptr);
        // Found once and used for every state: picking another state in the screen sets up the
        // same widgets again and does not replace them.
        auto* special = Find<QComboBox>(s, "cboSpecialDeps");
        for (int code = 0; code < kStateCount; ++code) {
            const QString state = QString::fromLatin1(StateList()[code].caption);
            Pick(s, "cboState", state);
            const StateOptionRules* rules = StateOptionRulesOf(code);
            // Null rules mean a state without rules, which still enables the dependents list. With
            // rules, their own flag decides.
            QCOMPARE(Find(s, "cboDeps")->isEnabled(), rules == nullptr || rules->dependents);
            // Comparing the two conditions for equality catches both mistakes: an option enabled
            // that the rules leave out, and one disabled that they name.
            for (int i = 0; i < kStateStatusCount; ++i)
                QVERIFY2(Find(s, QStringLiteral("op3Marital_%1").arg(i))->isEnabled() ==
                             (rules != nullptr && rules->statuses.contains(i)),
                         qPrintable(state + QStringLiteral(" status %1").arg(i)));
            for (int i = 0; i < kRateScheduleCount; ++i)
                QVERIFY2(Find(s, QStringLiteral("optRateSelect_%1").arg(i))->isEnabled() ==
                             (rules != nullptr && rules->rates.contains(i)),
                         qPrintable(state + QStringLiteral(" rate %1").arg(i)));
            const bool list = rules != nullptr && rules->number.has_value();
            QVERIFY2(special->isEnabled() == list, qPrintable(state));
            // States without a number rule end here, as the checks below read the values and the
            // initial entry from that rule.
            if (!list) continue;
            QStringList offered;
            for (const std::int16_t v : rules->number->values)
                offered << QString::number(v);
            QCOMPARE(Entries(special), offered);
            // The state was only just picked, so the current entry must be the rule's initial
            // value and not one left over from the state before.
            QCOMPARE(special->currentText(), QString::number(rules->number->initial));
            QVERIFY2(!caption("lblSpecialDeps").isEmpty(), qPrintable(state));
        }
    }

    void onlyMarkedStatesOpenTheScreen() {
        start();
        QVERIFY(pickOnWorksheet("Colorado") == nullptr);
        QVERIFY(pickOnWorksheet("No State") == nullptr);
        QWidget* s = pickOnWorksheet("Arizona");
        QVERIFY(s != nullptr);
        // The screen sits in an MDI subwindow, which is its parent widget, so the maximized state
        // has to be read from the parent.
        QVERIFY(qobject_cast<QMdiSubWindow*>(s->parentWidget())->isMaximized());
        QCOMPARE(Find<QComboBox>(s, "cboState")->currentText(), QStringLiteral("Arizona"));
    }

    // A list whose caption changes with the state is announced by the caption shown, through its
    // label and by its own name.
    void changedCaptionsAreAnnouncedAsShown_data() {
        QTest::addColumn<QString>("state");
        // Each state becomes a row of its own, with its own init() and cleanup(), so one state's
        // screen cannot affect the next.
        for (const char* state : {"Arizona", "Maryland", "Michigan"})
            QTest::newRow(state) << QString::fromLatin1(state);
    }
    void changedCaptionsAreAnnouncedAsShown() {
        QFETCH(QString, state);
        start();
        QWidget* s = pickOnWorksheet(state);
        QVERIFY(s != nullptr);
        auto* label = Find<QLabel>(s, "lblSpecialDeps");
        QString shown = label->text();
        // The label's text may hold an & that marks the shortcut letter. The accessible name
        // leaves it out, so it is removed before the two are compared.
        shown.remove('&');
        // If the general caption were still showing, the checks below would pass without any
        // caption having changed.
        QVERIFY2(shown != QStringLiteral("Additional (State) Exemptions"), qPrintable(shown));
        QAccessibleInterface* labelled = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(labelled->text(QAccessible::Name), shown);
        // A list is named by the label related to it (its own name is its text on this desktop).
        QAccessibleInterface* list =
            QAccessible::queryAccessibleInterface(Find<QComboBox>(s, "cboSpecialDeps"));
        // Each relation is a pair of the related object and the kind of relation, so first().first
        // below is the label's interface.
        const auto labels = list->relations(QAccessible::Label);
        QVERIFY(!labels.isEmpty());
        QCOMPARE(labels.first().first->text(QAccessible::Name), shown);
        // The label's accessible name is the same text, so this also checks that a search by the
        // caption lands on the list and not on its label.
        QCOMPARE(FindAccessible(QAccessible::queryAccessibleInterface(s), shown), list);
    }

    void arizonaOffersItsPercentagesAndAcceptsTwenty() {
        start();
        QWidget* s = pickOnWorksheet("Arizona");
        auto* special = Find<QComboBox>(s, "cboSpecialDeps");
        QCOMPARE(Entries(special), QStringList({"10", "20", "22", "28", "32"}));
        QCOMPARE(special->currentText(), QStringLiteral("20"));
        QCOMPARE(caption("lblSpecialDeps"), QStringLiteral("Select Withholding Percentage"));
        QVERIFY(special->isEnabled());

        // The disabled dependents list is announced as such and skipped by Tab.
        QAccessibleInterface* deps =
            FindAccessible(QAccessible::queryAccessibleInterface(s), "Dependents (State)");
        QVERIFY(deps != nullptr && deps->role() == QAccessible::ComboBox);
        QVERIFY(deps->state().disabled);
        // Tab starts from the state list, so the next stop shows whether the disabled dependents
        // list was passed over.
        Find<QComboBox>(s, "cboState")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The focus may be reported on the list itself or on a child widget inside it, and either
        // counts as having reached the list.
        QVERIFY(QApplication::focusWidget() == special ||
                QApplication::focusWidget()->parentWidget() == special);

        // Accepted without touching the list, so the 20 checked below is the entry the screen
        // opened with. Accept puts it in the record and under two settings keys.
        Click(s, "cmdAccept");
        QCOMPARE(run_->record.StatePercent, std::int16_t{20});
        QCOMPARE(stored("StateInfo", "staExmp"), std::string("20"));
        QCOMPARE(stored("Settings", "StateSpecDeps"), std::string("20"));
        // Back on the worksheet with Arizona chosen, and the screen not opened again.
        QCOMPARE(openScreens(), QStringList{"frmMain"});
        QCOMPARE(Find<QComboBox>(sheet(), "cboState")->currentText(), QStringLiteral("Arizona"));
    }

    void storedListValueShowsOnlyWhereTheStateOffersIt() {
        start();
        QWidget* s = pickOnWorksheet("Arizona");
        Pick(s, "cboSpecialDeps", "28");
        Click(s, "cmdAccept");
        QCOMPARE(run_->record.StatePercent, std::int16_t{28});

        pickOnWorksheet("California");
        // California does not offer the stored 28, so its list opens at 0, and accepting then
        // replaces the 28 in the record.
        QCOMPARE(listText(), QStringLiteral("0"));
        Click(screen(), "cmdAccept");
        QCOMPARE(run_->record.StatePercent, std::int16_t{0});

        // Opened from the navigation bar on a stored Arizona 28 it shows 28 again.
        run_->settings->write("Settings", "State", "2");
        // The record holds 0 since California was accepted, so the 28 expected below can only come
        // from these settings, read when the screen opens.
        run_->settings->write("StateInfo", "staExmp", "28");
        chooseItem("StateInfo");
        QCOMPARE(openScreens(), QStringList{"frmState"});
        QCOMPARE(listText(), QStringLiteral("28"));
    }

    // A settings file holding values the screen cannot set: they count as missing, at start
    // and when the screen opens, so neither the stub nor the next Accept takes them.
    void storedValuesOutsideTheScreensRangesAreNotUsed() {
        SettingsStore& store = *run_->settings;
        store.write("Settings", "State", "2");
        // 30000 still fits the record's 16-bit field, whose largest value is 32767, so it has to
        // be turned down by the range the screen offers and not by the size of the type.
        store.write("StateInfo", "staExmp", "30000");
        store.write("StateInfo", "staDeps", "500");
        store.write("StateInfo", "staMarried", "40");
        store.write("StateInfo", "staRate", "9");
        store.write("StateInfo", "staAdd", "lots");
        start();
        QCOMPARE(run_->record.StatePercent, std::int16_t{0});
        QCOMPARE(run_->record.StateDependents, std::int16_t{0});
        QCOMPARE(run_->record.StateTable, std::int16_t{0});
        QCOMPARE(run_->record.StateRate, std::int16_t{0});
        TypeInto(sheet(), "txtIncome", "500");
        Click(sheet(), "cmdToolBar_0");
        QVERIFY2(Display(sheet()).contains("State Tax: \t$0.00"), qPrintable(Display(sheet())));

        chooseItem("StateInfo");
        QWidget* s = screen();
        QVERIFY(s != nullptr);
        QCOMPARE(Find<QComboBox>(s, "cboDeps")->currentText(), QStringLiteral("0"));
        // Accept writes what the screen shows, so the unusable values in the settings are replaced
        // by 0 and do not return at the next start.
        Click(s, "cmdAccept");
        QCOMPARE(stored("StateInfo", "staDeps"), std::string("0"));
        QCOMPARE(stored("StateInfo", "staMarried"), std::string("0"));
        QCOMPARE(stored("StateInfo", "staRate"), std::string("0"));
        QCOMPARE(run_->record.StateTable, std::int16_t{0});
    }

    void mississippiStatusesFillAndRelabelTheAmount() {
        start();
        chooseItem("StateInfo");
        QWidget* s = screen();
        Pick(s, "cboState", "Mississippi");
        // All ten options are gathered before comparing, so an option enabled by mistake fails the
        // test just as a missing one does.
        QStringList enabled;
        for (int i = 0; i < 10; ++i)
            if (Find(s, QStringLiteral("op3Marital_%1").arg(i))->isEnabled())
                enabled << QString::number(i);
        QCOMPARE(enabled, QStringList({"0", "7", "8", "9"}));

        auto* amount = Find<EntryBox>(s, "mskAdditional");
        Click(s, "op3Marital_7");
        QCOMPARE(amount->entry(), QStringLiteral("10000"));
        QCOMPARE(caption("lblStateVariables_2"), QStringLiteral("Your Personal Exemption"));
        QCOMPARE(amount->accessibleName(), QStringLiteral("Your Personal Exemption"));
        // Going from status 7 to 8 must clear the 10000 that status 7 filled in, change the
        // caption and move the focus to the amount. Typing can then begin at once, with no old
        // digits to mix with the new.
        Click(s, "op3Marital_8");
        QCOMPARE(amount->entry(), QString());
        QCOMPARE(
            caption("lblStateVariables_2"),
            QStringLiteral("Enter that part of $10,000 claimed by you, in multiples of $500."));
        QVERIFY(amount->hasFocus());
        QTest::keyClicks(amount, "4500");
        Click(s, "cmdAccept");
        // The record keeps the number of the option button itself, so op3Marital_8 is stored as 8.
        QCOMPARE(run_->record.StateTable, std::int16_t{8});
        QCOMPARE(run_->record.StateAdditional, Currency::dollars(4500));
    }

    void michiganRelabelsStatusNineUntilAnotherState() {
        start();
        chooseItem("StateInfo");
        Pick(screen(), "cboState", "Michigan");
        // The same button is checked again after Hawaii is picked, which shows that Michigan's
        // caption is undone on the live widget, in both the visible text and the accessible name.
        auto* nine = Find<QRadioButton>(screen(), "op3Marital_9");
        QCOMPARE(nine->text(), QStringLiteral("Claimed as Dependent by Another"));
        QVERIFY(nine->isEnabled());
        QCOMPARE(caption("lblSpecialDeps"), QStringLiteral("Special Exemptions"));
        Pick(screen(), "cboState", "Hawaii");
        QCOMPARE(nine->text(), QStringLiteral("Head of Family (Household)"));
        QCOMPARE(nine->accessibleName(), QStringLiteral("Head of Family (Household)"));
        QCOMPARE(caption("lblSpecialDeps"), QStringLiteral("Additional (State) Exemptions"));
        QVERIFY(!Find(screen(), "cboSpecialDeps")->isEnabled());
    }

    void connecticutTakesTheWorksheetStatusAndExplainsRates() {
        start();
        Click(sheet(), "optStatus_1");  // Single
        QWidget* s = pickOnWorksheet("Connecticut");
        // Checked before Accept: opening the screen for Connecticut already copies the worksheet's
        // status into the record.
        QCOMPARE(run_->record.StateTable, std::int16_t{1});
        for (int i = 0; i < 10; ++i)
            QVERIFY(!Find(s, QStringLiteral("op3Marital_%1").arg(i))->isEnabled());
        // The status options are all disabled for Connecticut, yet the one matching the worksheet
        // is still shown as checked.
        QVERIFY(Find<QRadioButton>(s, "op3Marital_1")->isChecked());
        QVERIFY(Find(s, "optRateSelect_3")->isEnabled());
        QVERIFY(!Find(s, "optRateSelect_4")->isEnabled());

        // Reaching a rate by keyboard explains it as pointing at it does; leaving empties it.
        auto* explain = Find<QLabel>(s, "lblExplain");
        Find(s, "optRateSelect_1")->setFocus(Qt::TabFocusReason);
        QCOMPARE(explain->text(),
                 QStringLiteral("You will file as Head of Household on your federal tax return."));
        Find(s, "cboState")->setFocus(Qt::TabFocusReason);
        QCOMPARE(explain->text(), QString());

        Click(s, "optRateSelect_2");
        Click(s, "cmdAccept");
        QCOMPARE(run_->record.StateRate, std::int16_t{2});
        // No status was clicked on this screen, so the stored 1 is the Single status taken over
        // from the worksheet.
        QCOMPARE(stored("StateInfo", "staMarried"), std::string("1"));
    }

    // Pointing at a rate shows its explanation below the options; the option's own tooltip must
    // not pop up over it, and its accessible description still tells a screen reader's user.
    void pointedRateShowsItsExplanationUncovered() {
        start();
        QWidget* s = pickOnWorksheet("Connecticut");
        QVERIFY(s != nullptr);
        QVERIFY(Activate(s->window()));
        auto* explain = Find<QLabel>(s, "lblExplain");
        // Only rates 0 to 3 are visited.
        for (int i = 0; i < 4; ++i) {
            auto* option = Find(s, QStringLiteral("optRateSelect_%1").arg(i));
            const QPoint at = option->rect().center();
            QTest::mouseMove(option, at);
            // The pointer's move reaches the option through the event loop, so the explanation is
            // waited for and not read at once.
            QTRY_VERIFY(!explain->text().isEmpty());
            // The pause before a tooltip shows, as the pointer rests on the option.
            QHelpEvent help(QEvent::ToolTip, at, option->mapToGlobal(at));
            // Sending the tooltip event directly stands in for the pointer resting on the option.
            // The short wait after it gives a tooltip time to appear.
            QApplication::sendEvent(option, &help);
            QTest::qWait(50);
            // Worked out in screen coordinates, because the geometry of a top-level window such as
            // a tooltip is given in those.
            const QRect explanation(explain->mapToGlobal(QPoint(0, 0)), explain->size());
            for (QWidget* top : QApplication::topLevelWidgets()) {
                // Qt shows a tooltip in a top-level label of this name. With none visible the loop
                // checks nothing, so the test asks only that no tooltip covers the explanation,
                // not that one appears.
                if (top->objectName() != QLatin1String("qtooltip_label") || !top->isVisible())
                    continue;
                // The message names the rate by letter, counted from 0: rate 0 is A and rate 3 is
                // D.
                QVERIFY2(!top->geometry().intersects(explanation),
                         qPrintable(QStringLiteral("Rate %1's tooltip covers its explanation")
                                        .arg(QChar('A' + i))));
            }
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(option);
            QCOMPARE(a->text(QAccessible::Description), explain->text());
            // Takes the pointer off the option, so that in the next round it enters the next
            // option from elsewhere.
            QTest::mouseMove(s, QPoint(1, 1));
        }
    }

    void untickedConformityKeepsThe401kInStateWages() {
        // Written before start(), so the 401(k) box opens ticked and the click further down
        // unticks it.
        run_->settings->write("StateInfo", "sta401", "Y");
        start();
        TypeInto(sheet(), "txtIncome", "1000");
        TypeInto(sheet(), "txt401k", "5");
        QWidget* s = pickOnWorksheet("Alabama");
        QVERIFY(Find<QAbstractButton>(s, "chkExemp_0")->isChecked());
        Click(s, "cmdAccept");
        Click(sheet(), "cmdToolBar_0");
        // 5 percent of the 1000 income is 50, deducted for the state as well while the box is
        // ticked.
        QCOMPARE(run_->record.StateDeduction401k, Currency::dollars(50));

        // Alabama is already the worksheet's state, so this needs a repeated pick of the same
        // entry to open the screen again. The earlier screen was closed by Accept, so s is fetched
        // anew.
        s = pickOnWorksheet("Alabama");
        Click(s, "chkExemp_0");
        Click(s, "cmdAccept");
        QCOMPARE(stored("StateInfo", "sta401"), std::string("N"));
        Click(sheet(), "cmdToolBar_0");
        QCOMPARE(run_->record.Deduction401k, Currency::dollars(50));
        // Only the state's deduction drops to zero. The general 401(k) deduction checked above
        // stays at 50, so the two must be kept apart.
        QCOMPARE(run_->record.StateDeduction401k, Currency{});
    }

    void marylandRateAppliesAtOnceAndAfterRestart() {
        start();
        QWidget* s = pickOnWorksheet("Maryland");
        QCOMPARE(Entries(Find<QComboBox>(s, "cboSpecialDeps")),
                 QStringList({"50", "55", "58", "60"}));
        Pick(s, "cboSpecialDeps", "55");
        // Picking the rate changes both the record and the settings at once, before any Accept,
        // unlike the percentage list in the Arizona test.
        QCOMPARE(run_->record.StateSpecialValue, std::int16_t{55});
        QCOMPARE(stored("StateInfo", "MMethod"), std::string("55"));
        chooseItem("Calc");  // leaving without Accept keeps the rate

        restart();
        QCOMPARE(run_->record.StateSpecialValue, std::int16_t{55});
        QCOMPARE(openScreens(), QStringList{"frmMain"});
        pickOnWorksheet("Maryland");
        QCOMPARE(listText(), QStringLiteral("55"));

        Pick(screen(), "cboState", "Michigan");
        // Maryland's 55 must not show for Michigan, which starts at 0. Picking 3 then replaces the
        // 55, because both states' lists store under the same MMethod key.
        QCOMPARE(listText(), QStringLiteral("0"));
        Pick(screen(), "cboSpecialDeps", "3");
        QCOMPARE(stored("StateInfo", "MMethod"), std::string("3"));
    }

    void boxesTakeNumbersOnlyAndEmptyAcceptsAsZero() {
        start();
        QWidget* s = pickOnWorksheet("Alabama");
        // The letter is dropped and the digits around it are kept, so 1x2 is read as 12.
        TypeIntoCombo(s, "cboDeps", "1x2");
        QCOMPARE(Find<QComboBox>(s, "cboDeps")->currentText(), QStringLiteral("12"));
        // The box is emptied first, so that what is left after typing letters shows whether any of
        // them was taken.
        TypeInto(s, "mskAdditional", "");
        TypeInto(s, "mskAdditional", "abc");
        QCOMPARE(Find<EntryBox>(s, "mskAdditional")->entry(), QString());
        Click(s, "cmdAccept");
        QCOMPARE(run_->record.StateDependents, std::int16_t{12});
        QCOMPARE(run_->record.StateAdditional, Currency{});
        // An empty box is stored as a written 0 in both sections, not as an empty text or a
        // missing key.
        QCOMPARE(stored("StateInfo", "staAdd"), std::string("0"));
        QCOMPARE(stored("Settings", "StateAdditional"), std::string("0"));
    }

    void acceptedOptionsGiveTheSameStubAfterRestart() {
        start();
        TypeInto(sheet(), "txtIncome", "1000");
        QWidget* s = pickOnWorksheet("Alabama");
        TypeIntoCombo(s, "cboDeps", "2");
        Click(s, "op3Marital_3");
        TypeInto(s, "mskAdditional", "5");
        Click(s, "cmdAccept");
        Click(sheet(), "cmdToolBar_0");
        const QString before = Display(sheet());
        // Makes sure the stub has a state line, so the comparison after the restart covers the
        // state options.
        QVERIFY(before.contains("State Tax:"));

        restart();
        QCOMPARE(openScreens(), QStringList{"frmMain"});
        // Nothing is typed after the restart, so the income and the state options must all come
        // back from the settings for the two stubs to match.
        Click(sheet(), "cmdToolBar_0");
        QCOMPARE(Display(sheet()), before);
        QCOMPARE(run_->record.StateDependents, std::int16_t{2});
        QCOMPARE(run_->record.StateTable, std::int16_t{3});
        QCOMPARE(run_->record.StateAdditional, Currency::dollars(5));
    }

    void assistiveTechnologySetsAndAccepts() {
        start();
        QWidget* s = pickOnWorksheet("Alabama");
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(s);
        QAccessibleInterface* amount =
            FindAccessible(root, "Additional Withholding Amount (State)");
        QVERIFY(amount != nullptr && amount->role() == QAccessible::EditableText);
        amount->setText(QAccessible::Value, "7.5");
        // Accept has to stay last, because it closes the screen that the other controls are looked
        // up in.
        for (const char* name :
             {"Married, claiming for yourself only (S)", "Pre-Tax Amt", "Accept"}) {
            QAccessibleInterface* control = FindAccessible(root, name);
            QVERIFY2(control != nullptr && control->actionInterface() != nullptr, name);
            const QStringList actions = control->actionInterface()->actionNames();
            QVERIFY2(!actions.isEmpty(), name);
            // Using the first action a control offers lets one loop serve the radio button, the
            // tick box and the push button without naming their different actions.
            control->actionInterface()->doAction(actions.first());
        }
        // Currency counts in ten-thousandths of a dollar, so 7.5 is 75000 raw.
        QCOMPARE(run_->record.StateAdditional, Currency::fromRaw(75000));
        QCOMPARE(run_->record.StateTable, std::int16_t{4});
        QCOMPARE(stored("StateInfo", "staPreTax"), std::string("Y"));
        QCOMPARE(openScreens(), QStringList{"frmMain"});
    }

    void screenGivesTheCalculatorsStub_data() {
        QTest::addColumn<QString>("state");
        // Options set on the screen: dependents typed, status option, list entry, amount typed,
        // rate option, 401(k) and pre-tax ticked (empty or -1: left as the screen opens).
        QTest::addColumn<QString>("deps");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("rate");
        QTest::addColumn<bool>("tick401k");
        QTest::addColumn<bool>("tickPreTax");
        // The same options as the calculator takes them.
        QTest::addColumn<QStringList>("options");

        QTest::newRow("Alabama married for both, 2 dependents, $5 more")
            << "Alabama"
            << "2" << 3 << ""
            << "5" << -1 << true << false
            << QStringList{"--state-dependents", "2", "--state-table", "3",
                           "--state-additional", "5", "--state-401k",  "Y"};
        // The entry picked from the list reaches the calculator as --state-percent, and the ticked
        // second box as --state-pre-tax.
        QTest::newRow("California head of family, 4 estimated deductions")
            << "California"
            << "1" << 9 << "4"
            << "" << -1 << false << true
            << QStringList{"--state-dependents", "1", "--state-table",   "9",
                           "--state-percent",    "4", "--state-pre-tax", "Y"};
        // No status is set on the screen: --state-table 1 stands for the Single status the test
        // clicks on the worksheet. Rate C is option 2, as the letters count from 0.
        QTest::newRow("Connecticut rate C, single on the worksheet")
            << "Connecticut"
            << "" << -1 << ""
            << "" << 2 << true << true << QStringList{"--state-table", "1", "--state-rate",    "2",
                                                      "--state-401k",  "Y", "--state-pre-tax", "Y"};
        QTest::newRow("New Jersey rate E, 3 dependents")
            << "New Jersey"
            << "3" << -1 << ""
            << "2.50" << 4 << false << false
            << QStringList{"--state-dependents", "3",   "--state-rate", "4",
                           "--state-additional", "2.50"};
        // Maryland's one list entry is given twice, since picking it sets the record's special
        // value and Accept also takes it as the percentage.
        QTest::newRow("Maryland county rate 58")
            << "Maryland"
            << "1" << -1 << "58"
            << "" << -1 << false << false
            << QStringList{"--state-dependents", "1", "--state-percent", "58",
                           "--state-special",    "58"};
        // The amount has to be typed, because status 8 opens the box empty.
        QTest::newRow("Mississippi spouse employed, 4500 of the exemption")
            << "Mississippi"
            << "2" << 8 << ""
            << "4500" << -1 << true << false
            << QStringList{"--state-dependents", "2",    "--state-table", "8",
                           "--state-additional", "4500", "--state-401k",  "Y"};
    }
    void screenGivesTheCalculatorsStub() {
        QFETCH(QString, state);
        QFETCH(QString, deps);
        QFETCH(int, status);
        QFETCH(QString, entry);
        QFETCH(QString, amount);
        QFETCH(int, rate);
        QFETCH(bool, tick401k);
        QFETCH(bool, tickPreTax);
        QFETCH(QStringList, options);

        start();
        // These worksheet inputs and the fixed arguments given to the calculator below describe
        // the same pay, so a change to one needs the same change to the other.
        TypeInto(sheet(), "txtIncome", "1200");
        TypeInto(sheet(), "txt401k", "5");
        TypeInto(sheet(), "txtPreTax", "40");
        TypeIntoCombo(sheet(), "cboExemptions", "2");
        Click(sheet(), "optStatus_1");
        Click(sheet(), "optFrequency_2");
        QWidget* s = pickOnWorksheet(state);
        QVERIFY(s != nullptr);
        if (!deps.isEmpty()) TypeIntoCombo(s, "cboDeps", deps);
        // The status comes before the amount, because choosing one can refill or empty the amount
        // box, as Mississippi's do.
        if (status >= 0) Click(s, QStringLiteral("op3Marital_%1").arg(status));
        if (!entry.isEmpty()) Pick(s, "cboSpecialDeps", entry);
        if (!amount.isEmpty()) TypeInto(s, "mskAdditional", amount);
        if (rate >= 0) Click(s, QStringLiteral("optRateSelect_%1").arg(rate));
        // A click toggles the box, so this ticks it only because it opens unticked on a fresh
        // run's settings.
        if (tick401k) Click(s, "chkExemp_0");
        if (tickPreTax) Click(s, "chkExemp_1");
        Click(s, "cmdAccept");
        Click(sheet(), "cmdToolBar_0");

        QProcess calc;
        calc.start(QStringLiteral(QUILLMARK_CALC),
                   QStringList{"--income", "1200", "--401k", "5", "--pre-tax", "40", "--exemptions",
                               "2", "--status", "single", "--frequency", "2", "--state", state} +
                       options);
        // This is also false when the calculator could not be started, so the exit code is read
        // only after a real finish.
        QVERIFY(calc.waitForFinished(30000));
        QCOMPARE(calc.exitCode(), 0);
        const QString expected = QString::fromUtf8(calc.readAllStandardOutput());
        // Two stubs that both showed no state tax would match without testing the options, so each
        // row must lead to a tax above zero.
        QVERIFY(!expected.contains("State Tax: \t$0.00"));
        QCOMPARE(Display(sheet()), expected);
    }
};

}  // namespace qm::ui::test

// Stands outside the namespace, so the class is named in full. The .moc include after it brings in
// the code Qt generates for a Q_OBJECT class declared in a source file.
QUILLMARK_UI_TEST(state_options, qm::ui::test::StateOptionsTest);
#include "state_options_test.moc"
