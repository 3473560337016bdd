// Tab through every page of every screen: the focus stops only on controls that are shown and
// named for assistive technology, and each page's order starts on that page.
#include <QAccessible>
#include <QApplication>
#include <QStackedWidget>
#include <QtTest>

#include "states/state_framework.h"
#include "ui/screens/local_tax_raise_dialog.h"
#include "ui/screens/state_options.h"
#include "ui_test_main.h"
#include "ui_test_support.h"

namespace qm::ui::test {

namespace {

QString Describe(const QWidget* w) {
    return w == nullptr
               ? QStringLiteral("nothing")
               : QStringLiteral("%1 (%2)").arg(w->objectName(), w->metaObject()->className());
}

// What is wrong with the focus stop, or an empty text.
QString StopProblem(const QWidget* window, const QWidget* focus) {
    if (focus == nullptr) return QStringLiteral("the focus is nowhere");
    if (!focus->isVisible()) return QStringLiteral("%1 has the focus, hidden").arg(Describe(focus));
    if (focus->window() != window)
        return QStringLiteral("%1 has the focus, in another window").arg(Describe(focus));
    if (!focus->visibleRegion().boundingRect().intersects(focus->rect()))
        return QStringLiteral("%1 has the focus, out of sight").arg(Describe(focus));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(focus));
    if (a == nullptr || a->text(QAccessible::Name).trimmed().isEmpty())
        return QStringLiteral("%1 has the focus, with no name").arg(Describe(focus));
    return {};
}

// Tabs round the window from where the focus is, `stops` times, checking every stop.
QStringList TabRound(QWidget* window, int stops) {
    QStringList problems;
    for (int i = 0; i < stops; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr) {
            problems << QStringLiteral("the focus is nowhere");
            break;
        }
        QTest::keyClick(focus, Qt::Key_Tab);
        const QString problem = StopProblem(window, QApplication::focusWidget());
        if (!problem.isEmpty() && !problems.contains(problem)) problems << problem;
    }
    return problems;
}

int Stops(QWidget* root) {
    int count = 0;
    for (QWidget* w : root->findChildren<QWidget*>())
        if (w->focusPolicy() & Qt::TabFocus) ++count;
    return count + 2;
}

}  // namespace

class KeyboardTest : public QObject, public ProgramFixture {
    Q_OBJECT

  private slots:
    void init() { run_ = std::make_unique<Run>(); }
    void cleanup() {
        window_.reset();
        run_.reset();
    }

    void everyPageOfEveryScreen_data() { AddWorksheetScreenRows(); }
    void everyPageOfEveryScreen() {
        QFETCH(QString, key);
        start();
        window_->dispatch(key);
        QWidget* screen = screenInView();
        QVERIFY(screen != nullptr);
        QTRY_VERIFY(screen->isAncestorOf(QApplication::focusWidget()) ||
                    QApplication::focusWidget() == screen);
        QCOMPARE(StopProblem(window_.get(), QApplication::focusWidget()), QString());
        const auto stacks = screen->findChildren<QStackedWidget*>();
        if (stacks.isEmpty()) {
            const QStringList problems = TabRound(window_.get(), Stops(window_.get()));
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
            return;
        }
        QStackedWidget* pages = stacks.first();
        // The page buttons turn the pages, as a user does, and the focus starts on the page.
        for (int page = 0; page < pages->count(); ++page) {
            if (page > 0) {
                const QString next = QStringLiteral("cmdW4Back_0");
                QTest::mouseClick(Find<QAbstractButton>(screen, next), Qt::LeftButton);
            }
            QCOMPARE(pages->currentIndex(), page);
            QWidget* focus = QApplication::focusWidget();
            QVERIFY2(pages->currentWidget()->isAncestorOf(focus),
                     qPrintable(QStringLiteral("page %1 opens with the focus on %2")
                                    .arg(page + 1)
                                    .arg(Describe(focus))));
            const QStringList problems = TabRound(window_.get(), Stops(window_.get()));
            QVERIFY2(problems.isEmpty(),
                     qPrintable(QStringLiteral("page %1:\n").arg(page + 1) + problems.join('\n')));
        }
    }

    void stateOptionsOfEveryKind_data() {
        QTest::addColumn<int>("code");
        for (const char* state : {"Alabama", "Arizona", "Connecticut", "Maryland", "Mississippi"})
            for (int code = 0; code < kStateCount; ++code)
                if (StateList()[static_cast<std::size_t>(code)].caption == state)
                    QTest::newRow(state) << code;
    }
    void stateOptionsOfEveryKind() {
        QFETCH(int, code);
        StateOptions screen(*run_->session, code);
        QVERIFY(Activate(&screen));
        screen.setFocus();
        const QStringList problems = TabRound(&screen, Stops(&screen));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // Tab inside a screen stays there; the navigation bar is reached by F6 or by pointing at a
    // group's header, and from there Tab passes every header and the open group's items.
    void navigationBarOfEveryGroup() {
        start();
        QList<QAbstractButton*> headers;
        for (QAbstractButton* b : window_->navigationBar()->findChildren<QAbstractButton*>())
            if (qobject_cast<NavigationItem*>(b) == nullptr) headers << b;
        QVERIFY(headers.size() >= 3);
        for (QAbstractButton* header : headers) {
            QTest::mouseClick(header, Qt::LeftButton);
            // The header, or the first item of the group it opened.
            QTRY_VERIFY(window_->navigationBar()->isAncestorOf(QApplication::focusWidget()));
            const QStringList problems = TabRound(window_.get(), Stops(window_.get()));
            QVERIFY2(problems.isEmpty(), qPrintable(header->accessibleName() +
                                                    QStringLiteral(":\n") + problems.join('\n')));
        }
        // F6 from the screen goes to the open group, where Tab goes on as from its header.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QVERIFY(window_->navigationBar()->isAncestorOf(QApplication::focusWidget()));
        const QStringList problems = TabRound(window_.get(), Stops(window_.get()));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    void localTaxAndRaisePages() {
        start();
        for (int page = 0; page < 2; ++page) {
            LocalTaxRaiseDialog* dialog = openDialogPage(page == 1);
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QTRY_VERIFY(dialog->isAncestorOf(QApplication::focusWidget()));
            const QStringList problems = TabRound(dialog, Stops(dialog));
            QVERIFY2(problems.isEmpty(),
                     qPrintable(QStringLiteral("page %1:\n").arg(page + 1) + problems.join('\n')));
        }
    }
};

}  // namespace qm::ui::test

QUILLMARK_UI_TEST(keyboard, qm::ui::test::KeyboardTest);
#include "keyboard_test.moc"
