#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QByteArray>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>
#include <memory>

#include "core/currency.h"
#include "core/pay_record.h"
#include "settings/qt_settings_store.h"
#include "support/worked_example.h"
#include "ui/screens/main_worksheet.h"
#include "ui/shell/main_window.h"
#include "ui/shell/navigation_bar.h"
#include "ui/shell/session.h"
#include "ui_test_main.h"

namespace qm {
// Failure messages show amounts as the stub does, to four places.
inline char* toString(const Currency& amount) {
    std::string text;
    AppendFixed4(text, amount);
    return qstrdup(text.c_str());
}
}  // namespace qm

namespace qm::ui::test {

// One run of the program against a settings file in a temporary folder, never the user's.
// File dialogs answer with `nextPath`; messages to the user are collected instead of shown.
struct Run {
    QTemporaryDir dir;
    PayRecord record;
    std::unique_ptr<QtSettingsStore> settings;
    std::unique_ptr<Session> session;
    QString nextPath;
    QStringList dialogTitles;
    QStringList messages;

    Run() { restart(); }

    QString settingsPath() const { return dir.filePath("Quillmark98.ini"); }

    // A new process: a fresh record and session over the same settings file.
    void restart() {
        session.reset();
        record = PayRecord{};
        settings = std::make_unique<QtSettingsStore>(settingsPath());
        session = std::make_unique<Session>(record, *settings);
        session->resourceDir = dir.path();
        auto chooser = [this](QWidget*, const QString& title, const QString&) {
            dialogTitles << title;
            return nextPath;
        };
        session->chooseOpenPath = chooser;
        session->chooseSavePath = chooser;
        session->tellUser = [this](QWidget*, const QString&, const QString& text) {
            messages << text;
        };
    }
};

// Writes the bytes as the whole of the file at path; false when it cannot.
inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

template <class T = QWidget>
T* Find(QWidget* root, const QString& name) {
    T* w = root->findChild<T*>(name);
    if (w == nullptr) qFatal("no control named %s", qPrintable(name));
    return w;
}

// The files mapped into this process now (its map in /proc); empty where the system shows none.
inline QByteArray MappedFiles() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

// A check of what the process has loaded depends on what the tests before it loaded. Such a test
// runs in a process of its own, the test program started again for just this test function (and
// just this row of its data):
//     QM_IN_FRESH_PROCESS();   // first line of the test
// In that process the test goes on; in the one that started it, the test passes when it passed.
constexpr char kFreshProcessVariable[] = "QUILLMARK_TEST_FRESH_PROCESS";
// The other process's output when the test failed there; empty when it passed.
inline QString RunInFreshProcess() {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kFreshProcessVariable), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    QString function = QString::fromLatin1(QTest::currentTestFunction());
    if (const char* row = QTest::currentDataTag()) function += ':' + QString::fromUtf8(row);
    child.start(QCoreApplication::applicationFilePath(),
                {QCoreApplication::instance()->property(kTestClassProperty).toString(), function});
    if (!child.waitForFinished(60000)) return QStringLiteral("the test's own process did not end");
    const QString output = QString::fromLocal8Bit(child.readAll());
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return output.isEmpty() ? QStringLiteral("the test's own process failed") : output;
    return {};
}
#define QM_IN_FRESH_PROCESS()                                                    \
    do {                                                                         \
        if (!qEnvironmentVariableIsSet(::qm::ui::test::kFreshProcessVariable)) { \
            const QString failed = ::qm::ui::test::RunInFreshProcess();          \
            QVERIFY2(failed.isEmpty(), qPrintable(failed));                      \
            return;                                                              \
        }                                                                        \
    } while (false)

// Counts the events of one type an object receives, so a test waits for the event itself.
class EventCounter : public QObject {
  public:
    EventCounter(QObject* watched, QEvent::Type type) : QObject(watched), type_(type) {
        watched->installEventFilter(this);
    }
    int count() const { return count_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == type_) ++count_;
        return QObject::eventFilter(watched, event);
    }

  private:
    QEvent::Type type_;
    int count_ = 0;
};

inline bool Activate(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Clicks into a box (which selects its whole text) and types over it, then leaves it with Tab.
inline void TypeInto(QWidget* root, const QString& name, const QString& text) {
    auto* edit = Find<QLineEdit>(root, name);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

inline void TypeIntoCombo(QWidget* root, const QString& name, const QString& text) {
    auto* combo = Find<QComboBox>(root, name);
    QLineEdit* edit = combo->lineEdit();
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

inline void Click(QWidget* root, const QString& name) {
    auto* button = Find<QAbstractButton>(root, name);
    // Option and check boxes take clicks on their indicator and caption, at the left.
    const bool boxLike = button->inherits("QRadioButton") || button->inherits("QCheckBox");
    const QPoint at = boxLike ? QPoint(6, button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

// What an assistive-technology client does: replace the whole text of a box, or run a named
// action (press, toggle) of a control, through QAccessible's interfaces, without focus or events.
inline bool SetTextAccessibly(QWidget* w, const QString& text) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    if (a == nullptr || a->editableTextInterface() == nullptr || a->textInterface() == nullptr)
        return false;
    a->editableTextInterface()->replaceText(0, a->textInterface()->characterCount(), text);
    return true;
}
inline bool DoAccessibly(QWidget* w, const QString& action) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    if (a == nullptr || a->actionInterface() == nullptr ||
        !a->actionInterface()->actionNames().contains(action))
        return false;
    a->actionInterface()->doAction(action);
    return true;
}
// The press action, or for a checkable button the toggle action its interface offers instead.
inline bool PressAccessibly(QWidget* w) {
    return DoAccessibly(w, QAccessibleActionInterface::pressAction()) ||
           DoAccessibly(w, QAccessibleActionInterface::toggleAction());
}
// The control of that name as assistive technology finds it, searched depth first: by its own
// name, or through the caption label that names it (lists are named by their label's relation).
inline QAccessibleInterface* FindAccessible(QAccessibleInterface* node, const QString& name) {
    if (node == nullptr) return nullptr;
    if (node->text(QAccessible::Name) == name) {
        if (node->role() != QAccessible::StaticText) return node;
        const auto labelled = node->relations(QAccessible::Labelled);
        if (!labelled.isEmpty()) return labelled.first().first;
    }
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* found = FindAccessible(node->child(i), name)) return found;
    return nullptr;
}
inline QString AccessibleValue(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a != nullptr ? a->text(QAccessible::Value) : QString();
}

// Types the worked example (500 a week, Single, 1 exemption) into a worksheet and calculates.
inline void EnterWorkedExample(QWidget* sheet) {
    TypeInto(sheet, "txtIncome", "500");
    Click(sheet, "optStatus_1");
    TypeIntoCombo(sheet, "cboExemptions", "1");
    Click(sheet, "cmdToolBar_0");
}

// Why the worked example's last stub line does not show whole in the display: empty when it does.
inline QString StubEndProblem(QPlainTextEdit* display) {
    QTextCursor lastLine(display->document()->findBlockByNumber(12));
    lastLine.movePosition(QTextCursor::EndOfBlock);
    const QString text = lastLine.block().text();
    if (text != QLatin1String(" Check Amt: \t$402.19"))
        return QStringLiteral("the last line is \"%1\"").arg(text);
    const QRect end = display->cursorRect(lastLine);
    if (end.bottom() < display->viewport()->height() && end.right() < display->viewport()->width())
        return {};
    return QStringLiteral("its end at %1,%2 in %3x%4")
        .arg(end.right())
        .arg(end.bottom())
        .arg(display->viewport()->width())
        .arg(display->viewport()->height());
}

// The navigation items not shown whole, each group opened in turn: an item must lie inside the
// bar, be wholly visible and be as tall as its caption needs at its width.
inline QStringList NavigationItemProblems(NavigationBar* bar) {
    QStringList problems;
    for (const char* group : {"File", "Calculations", "W4", "Help"}) {
        bar->setCurrentWidget(bar->groupPage(group));
        QCoreApplication::processEvents();
        for (NavigationItem* item : bar->groupPage(group)->findChildren<NavigationItem*>()) {
            const QRect inBar(item->mapTo(bar, QPoint(0, 0)), item->size());
            if (!bar->rect().contains(inBar))
                problems << item->text() + QStringLiteral(": outside the bar");
            if (item->visibleRegion().boundingRect() != item->rect())
                problems << item->text() + QStringLiteral(": partly hidden");
            if (item->height() < item->heightForWidth(item->width()))
                problems << QStringLiteral("%1: %2x%3, needs %4; page %5x%6 in bar %7")
                                .arg(item->text())
                                .arg(item->width())
                                .arg(item->height())
                                .arg(item->heightForWidth(item->width()))
                                .arg(item->parentWidget()->width())
                                .arg(item->parentWidget()->height())
                                .arg(bar->height());
        }
    }
    return problems;
}

// The navigation keys of every worksheet screen, for tests that tour them all.
inline constexpr const char* kWorksheetScreenKeys[] = {
    "Calc", "Personal", "StateInfo", "Multi", "Analysis", "Pers", "Ded", "TwoWork", "Year"};
// A data row for each of them, in a column "key".
inline void AddWorksheetScreenRows() {
    QTest::addColumn<QString>("key");
    for (const char* key : kWorksheetScreenKeys)
        QTest::newRow(key) << QString::fromLatin1(key);
}

// What a test of the whole program holds: a run and the main window over it. A test class
// derives from QObject first and from this second.
struct ProgramFixture {
    std::unique_ptr<Run> run_;
    std::unique_ptr<MainWindow> window_;

    // The main window afresh (the one before closed first), shown and active, its sounds off.
    MainWindow* start() {
        window_.reset();
        window_ = std::make_unique<MainWindow>(*run_->session);
        window_->setSoundsEnabled(false);
        if (!Activate(window_.get())) qFatal("the main window did not become active");
        return window_.get();
    }
    // The local tax and raise dialog opened at a page as a user opens it: the worksheet's Local
    // Tax button, or its Raise button, which a Calculate of an hourly wage shows.
    LocalTaxRaiseDialog* openDialogPage(bool raisePage) {
        MainWorksheet* sheet = window_->worksheet();
        if (raisePage) {
            TypeInto(sheet, "txtIncome", "500");
            TypeInto(sheet, "txtHours", "40");
            Click(sheet, "cmdToolBar_0");
        }
        Click(sheet, raisePage ? "cmdAdditional_1" : "cmdAdditional_0");
        return window_->localTaxDialog();
    }
    // The screens open in the main window, leaving out those already closing.
    QList<QWidget*> visibleScreens() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<QWidget*> screens;
        for (QMdiSubWindow* sub : window_->mdiArea()->subWindowList())
            if (sub->isVisible()) screens << sub->widget();
        return screens;
    }
    // Their names.
    QStringList openScreens() {
        QStringList names;
        for (QWidget* screen : visibleScreens())
            names << screen->objectName();
        return names;
    }
    // The screen in view, leaving out those closing; nullptr when none is.
    QWidget* screenInView() { return visibleScreens().value(0); }
    // Clicks a navigation item, its group shown first, as a user does.
    void chooseItem(const QString& key) {
        NavigationItem* item = window_->navigationBar()->item(key);
        QVERIFY(item != nullptr);
        window_->navigationBar()->setCurrentWidget(item->parentWidget());
        QTest::mouseClick(item, Qt::LeftButton);
    }
};

// What a test of the main worksheet alone holds: a run and the worksheet (no main window, so no
// tool window opens over it).
struct WorksheetFixture {
    std::unique_ptr<Run> run_;
    std::unique_ptr<MainWorksheet> sheet_;

    // The worksheet afresh (the one before closed first), shown and active.
    MainWorksheet* openWorksheet() {
        sheet_.reset();
        sheet_ = std::make_unique<MainWorksheet>(*run_->session);
        if (!Activate(sheet_.get())) qFatal("the worksheet did not become active");
        return sheet_.get();
    }
};

inline QString Display(QWidget* root) {
    return Find<QPlainTextEdit>(root, "rtfDisplay")->toPlainText();
}

using qm::testing::kWorkedExampleStub;

}  // namespace qm::ui::test
