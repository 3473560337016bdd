// The save dialog the program shows, driven on the offscreen platform (Qt's own dialog, not a
// native one): a name typed without its extension is checked as the file it will be.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "ui/shell/session.h"
#include "ui_test_main.h"
#include "ui_test_support.h"

namespace qm::ui::test {

class SaveDialogTest : public QObject {
    Q_OBJECT

  private slots:
    // Each kind of file the program saves: typing "w4" beside an existing w4.pdf (year.csv,
    // stub.pay) asks before replacing it, and "No" keeps the dialog open with nothing chosen.
    void typedNameWithoutExtensionAsksBeforeReplacing_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("existing");
        QTest::newRow("PDF") << "PDF (*.pdf)"
                             << "w4"
                             << "w4.pdf";
        QTest::newRow("CSV") << "CSV (*.csv)"
                             << "year"
                             << "year.csv";
        QTest::newRow("pay stub") << "Pay (*.pay)"
                                  << "stub"
                                  << "stub.pay";
    }
    void typedNameWithoutExtensionAsksBeforeReplacing() {
        QFETCH(QString, filter);
        QFETCH(QString, typed);
        QFETCH(QString, existing);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(WriteFile(dir.filePath(existing), "old"));
        QFileDialog dialog(nullptr, QStringLiteral("Save"), dir.path(), filter);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        PrepareSaveDialog(dialog, filter);
        dialog.open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name != nullptr);
        QTest::keyClicks(name, typed);

        // The question is a modal box of its own: answered "No" from a timer, which also gives
        // up after a few seconds so that a box never seen cannot hang the test.
        QString asked;
        int polls = 0;
        QTimer answer;
        answer.setInterval(20);
        connect(&answer, &QTimer::timeout, [&] {
            if (++polls > 250) answer.stop();
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            asked = box->text();
            if (QAbstractButton* no = box->button(QMessageBox::No))
                no->click();
            else
                box->reject();
            answer.stop();
        });
        answer.start();
        QTest::keyClick(name, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!asked.isEmpty() || !answer.isActive(), 6000);
        QVERIFY2(asked.contains(existing), qPrintable(asked));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), 0);
        dialog.reject();
    }
};

}  // namespace qm::ui::test

QUILLMARK_UI_TEST(save_dialog, qm::ui::test::SaveDialogTest);
#include "save_dialog_test.moc"
