// Saving and opening pay stub files when things go wrong: the old file stays and the user is
// told why.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QtTest>
#include <csignal>

#include "ui/screens/main_worksheet.h"
#include "ui_test_main.h"
#include "ui_test_support.h"

namespace qm::ui::test {

class StubFilesTest : public QObject, WorksheetFixture {
    Q_OBJECT

    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

  private slots:
    void init() {
        run_ = std::make_unique<Run>();
        QVERIFY(run_->dir.isValid());
    }
    void cleanup() {
        sheet_.reset();
        run_.reset();
    }

    // Opening a FIFO for writing waits for a reader: Save and Save Encrypted froze the program
    // for good. A FIFO or a device is refused before it is opened, and the user told why.
    void saveOntoAFifoOrADeviceIsRefused() {
        const QString fifo = run_->dir.filePath("week.pay");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        run_->session->askPassphrase = [](QWidget*, const QString&, const QString&) {
            return std::optional<QString>(QStringLiteral("correct horse"));
        };
        MainWorksheet* w = openWorksheet();
        TypeInto(w, "txtIncome", "500");
        Click(w, "cmdToolBar_0");
        // A hang ends the test program rather than the run of every test.
        ::alarm(20);
        for (const QString& path : {fifo, QStringLiteral("/dev/full")}) {
            run_->messages.clear();
            run_->nextPath = path;
            Click(w, "cmdToolBar_2");
            QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(run_->messages.size(), 2);
            for (const QString& message : run_->messages)
                QVERIFY2(message.contains("Not a regular file"), qPrintable(message));
        }
        ::alarm(0);
        QFileInfo info(fifo);
        QVERIFY(!info.isFile() && info.exists());
    }

    // A file name holding a bidirectional control would reorder the rest of the message: it
    // shows as its code.
    void messagesShowBidirectionalControlsAsCodes() {
        MainWorksheet* w = openWorksheet();
        TypeInto(w, "txtIncome", "500");
        Click(w, "cmdToolBar_0");
        run_->nextPath = run_->dir.filePath(QStringLiteral("missing/\u202Eyap.stub"));
        Click(w, "cmdToolBar_2");
        QCOMPARE(run_->messages.size(), 1);
        QVERIFY2(run_->messages[0].contains(QStringLiteral("missing/\\u202Eyap.stub")),
                 qPrintable(run_->messages[0]));
        QVERIFY(!run_->messages[0].contains(QChar(0x202E)));
    }

    // An empty passphrase sealed a stub that anyone could open.
    void saveEncryptedRefusesAnEmptyPassphrase() {
        run_->session->askPassphrase = [](QWidget*, const QString&, const QString&) {
            return std::optional<QString>(QString());
        };
        MainWorksheet* w = openWorksheet();
        TypeInto(w, "txtIncome", "500");
        Click(w, "cmdToolBar_0");
        run_->nextPath = run_->dir.filePath("sealed.pay");
        QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!QFile::exists(run_->nextPath));
        QCOMPARE(run_->messages.size(), 1);
        QVERIFY2(run_->messages[0].contains("The passphrase is empty"),
                 qPrintable(run_->messages[0]));
    }

    void sealedStubRoundTripsAndRefusesWrongPassphraseOrChange() {
        QStringList answers;
        run_->session->askPassphrase = [&](QWidget*, const QString&,
                                           const QString&) -> std::optional<QString> {
            if (answers.isEmpty()) return std::nullopt;
            return answers.takeFirst();
        };
        MainWorksheet* w = openWorksheet();
        TypeInto(w, "txtIncome", "500");
        Click(w, "cmdToolBar_0");
        const QString stub = Display(w);
        run_->nextPath = run_->dir.filePath("sealed.pay");

        // Two passphrases that differ save nothing.
        answers = {"correct horse", "correct hose"};
        QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!QFile::exists(run_->nextPath));
        QCOMPARE(run_->messages.size(), 1);
        QVERIFY(run_->messages[0].contains("differ"));

        answers = {"correct horse", "correct horse"};
        QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        const QByteArray sealed = Read(run_->nextPath);
        QVERIFY(sealed.startsWith("QMSEALED"));
        QVERIFY(!sealed.contains("Gross Pay"));
        QCOMPARE(run_->messages.size(), 1);

        // Open recognises the file and asks for the passphrase; the stub comes back.
        Click(w, "cmdToolBar_5");
        answers = {"correct horse"};
        Click(w, "cmdToolBar_1");
        QCOMPARE(Display(w), stub);

        // A wrong passphrase, and a changed byte, are refused: the display keeps its text.
        Find<QPlainTextEdit>(w, "rtfDisplay")->setPlainText("before");
        answers = {"wrong horse"};
        Click(w, "cmdToolBar_1");
        QCOMPARE(Display(w), QStringLiteral("before"));
        QCOMPARE(run_->messages.size(), 2);
        QVERIFY2(run_->messages[1].contains("passphrase is wrong, or the file was changed"),
                 qPrintable(run_->messages[1]));
        QByteArray changed = sealed;
        changed[changed.size() - 5] = char(changed[changed.size() - 5] ^ 1);
        QVERIFY(WriteFile(run_->nextPath, changed));
        answers = {"correct horse"};
        Click(w, "cmdToolBar_1");
        QCOMPARE(Display(w), QStringLiteral("before"));
        QCOMPARE(run_->messages.size(), 3);
        QVERIFY(run_->messages[2].contains("changed after it was sealed"));

        // Cancelling the passphrase box changes nothing and says nothing.
        Click(w, "cmdToolBar_1");
        QCOMPARE(Display(w), QStringLiteral("before"));
        QCOMPARE(run_->messages.size(), 3);
    }

    void cipherTooltipSaysItIsNoProtection() {
        MainWorksheet* w = openWorksheet();
        const QString tip = Find<QAbstractButton>(w, "cmdToolBar_3")->toolTip();
        QVERIFY2(tip.contains("casual eyes") && tip.contains("not protection"), qPrintable(tip));
    }

    void failedSaveKeepsTheOldFile() {
        MainWorksheet* w = openWorksheet();
        run_->nextPath = run_->dir.filePath("week.pay");
        QVERIFY(WriteFile(run_->nextPath, "the old stub\n"));
        // A display larger than the file size limit: its writes fail as on a full disk.
        TypeInto(w, "txtIncome", "500");
        Click(w, "cmdToolBar_0");
        Find<QPlainTextEdit>(w, "rtfDisplay")->setPlainText(QString(40000, QLatin1Char('x')));
        rlimit old{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &old) == 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = 8192;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        Click(w, "cmdToolBar_2");
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        QCOMPARE(Read(run_->nextPath), QByteArray("the old stub\n"));
        QCOMPARE(run_->messages.size(), 1);
        QVERIFY2(run_->messages[0].contains("File too large"), qPrintable(run_->messages[0]));
        QVERIFY(run_->messages[0].contains("week.pay"));
    }
};

}  // namespace qm::ui::test

QUILLMARK_UI_TEST(stub_files, qm::ui::test::StubFilesTest);
#include "stub_files_test.moc"
