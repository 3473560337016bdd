// The module loaded on first use is a Qt plug-in of a versioned interface. One that cannot be
// loaded, one built for another version of the interface and one that does not implement it are
// refused: the sounds are then silent and printing (a picture or the stub) says why.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include "ui/screens/main_worksheet.h"
#include "ui/screens/w4/w4_certificate.h"
#include "ui/shell/main_window.h"
#include "ui/shell/navigation_bar.h"
#include "ui/startup/lazy_services.h"
#include "ui_test_main.h"
#include "ui_test_support.h"

namespace qm::ui::test {

class ExtrasModuleTest : public QObject, ProgramFixture {
    Q_OBJECT

  private slots:
    void init() {
        run_ = std::make_unique<Run>();
        QVERIFY(run_->dir.isValid());
    }
    void cleanup() {
        window_.reset();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("qm::ui::W4Certificate")) delete w;
        run_.reset();
    }

    void refusedModuleLeavesSoundsSilentAndPrintingSaysWhy_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("reason");  // part of what printing says
        QTest::addColumn<bool>("codeRan");    // whether the module was loaded into the process
        const QString missing = QDir::temp().filePath("no-such-folder/libquillmark_extras.so");
        QTest::newRow("missing") << missing << QStringLiteral("not found") << false;
        QTest::newRow("built for another version")
            << QStringLiteral(QUILLMARK_STALE_EXTRAS)
            << QStringLiteral("is built for org.quillmark.Extras/0.9, not " QUILLMARK_EXTRAS_IID)
            << false;
        QTest::newRow("not implementing the interface")
            << QStringLiteral(QUILLMARK_HOLLOW_EXTRAS)
            << QStringLiteral("does not provide " QUILLMARK_EXTRAS_IID) << true;
    }
    void refusedModuleLeavesSoundsSilentAndPrintingSaysWhy() {
        // The module is chosen before its first use, once a process.
        QM_IN_FRESH_PROCESS();
        QFETCH(QString, module);
        QFETCH(QString, reason);
        QFETCH(bool, codeRan);
        UseExtrasModule(module);
        QVERIFY(WriteFile(run_->dir.filePath("ALBSlide.wav"), "RIFF"));

        MainWindow* window = start();
        window->setSoundsEnabled(true);
        // A navigation group's sound: the module is tried on a worker thread, then no sound is
        // made.
        QAbstractButton* group = nullptr;
        for (QAbstractButton* b : window->navigationBar()->findChildren<QAbstractButton*>())
            if (qobject_cast<NavigationItem*>(b) == nullptr && b->isVisible()) group = b;
        QVERIFY(group != nullptr);
        group->click();
        QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
        QCoreApplication::processEvents();
        for (const QObject* child : window->findChildren<QObject*>())
            QVERIFY2(qstrcmp(child->metaObject()->className(), "QSoundEffect") != 0,
                     "a sound was made");
        QVERIFY(!SoundsLoading(window));

        // Printing the certificate says why, before any printer is asked for.
        window->dispatch("W4");
        auto* w4 = window->findChild<W4Certificate*>();
        if (w4 == nullptr)
            for (QWidget* w : QApplication::topLevelWidgets())
                if ((w4 = qobject_cast<W4Certificate*>(w)) != nullptr) break;
        QVERIFY(w4 != nullptr);
        bool asked = false;
        w4->choosePrinter = [&asked](QPrinter&, QWidget*) {
            asked = true;
            return false;
        };
        const QPoint background(w4->width() / 2, w4->height() - 12);
        QCOMPARE(w4->childAt(background), nullptr);
        QTest::mouseDClick(w4, Qt::LeftButton, {}, background);
        QVERIFY(!asked);
        QCOMPARE(run_->messages.size(), 1);
        QVERIFY2(run_->messages[0].startsWith(QStringLiteral("Printing is not available: ")) &&
                     run_->messages[0].contains(reason),
                 qPrintable(run_->messages[0]));

        // So does printing the stub, in a message box.
        auto* sheet = window->findChild<MainWorksheet*>(QStringLiteral("frmMain"));
        QVERIFY(sheet != nullptr);
        QString shown;
        QTimer closer;
        connect(&closer, &QTimer::timeout, &closer, [&shown, &closer] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr) return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) shown = box->text();
            modal->close();
            closer.stop();
        });
        closer.start(10);
        QTest::mouseClick(Find<QAbstractButton>(sheet, "cmdToolBar_4"), Qt::LeftButton);
        QVERIFY2(shown.startsWith(QStringLiteral("Printing is not available: ")) &&
                     shown.contains(reason),
                 qPrintable(shown));

        // A module of another version is refused from its file alone, before any of its code
        // runs.
        QCOMPARE(MappedFiles().contains(QFileInfo(module).fileName().toUtf8()), codeRan);
    }
};

}  // namespace qm::ui::test

QUILLMARK_UI_TEST(extras_module, qm::ui::test::ExtrasModuleTest);
#include "extras_module_test.moc"
