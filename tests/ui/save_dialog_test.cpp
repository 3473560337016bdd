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
    // Typing "w4" beside an existing w4.pdf asks before replacing it, and "No" keeps the dialog
    // open with nothing chosen.
    void typedNameWithoutExtensionAsksBeforeReplacing() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(WriteFile(dir.filePath("w4.pdf"), "old"));
        QFileDialog dialog(nullptr, QStringLiteral("Save Form W-4 as PDF"), dir.path(),
                           QStringLiteral("PDF (*.pdf)"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        PrepareSaveDialog(dialog, QStringLiteral("PDF (*.pdf)"));
        dialog.open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name != nullptr);
        QTest::keyClicks(name, QStringLiteral("w4"));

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
        QVERIFY2(asked.contains(QStringLiteral("w4.pdf")), qPrintable(asked));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), 0);
        dialog.reject();
    }
};

}  // namespace qm::ui::test

QUILLMARK_UI_TEST(save_dialog, qm::ui::test::SaveDialogTest);
#include "save_dialog_test.moc"
