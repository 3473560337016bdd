// Saving and opening pay stub files when things go wrong: the old file stays and the user is
// told why.
#include <sys/resource.h>

#include <QFile>
#include <QPlainTextEdit>
#include <QtTest>
#include <csignal>

#include "ui/main_worksheet.h"
#include "ui_test_support.h"

namespace qm::ui::test {

class StubFilesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Run> run_;
    std::unique_ptr<MainWorksheet> sheet_;

    MainWorksheet* openWorksheet() {
        sheet_.reset();
        sheet_ = std::make_unique<MainWorksheet>(*run_->session);
        run_->session->worksheetProvider = [this] { return sheet_.get(); };
        if (!Activate(sheet_.get())) qFatal("the worksheet did not become active");
        return sheet_.get();
    }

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

    void saveToAFullDeviceSaysWhy() {
        MainWorksheet* w = openWorksheet();
        TypeInto(w, "txtIncome", "500");
        Click(w, "cmdToolBar_0");
        run_->nextPath = "/dev/full";
        Click(w, "cmdToolBar_2");
        QCOMPARE(run_->messages.size(), 1);
        QVERIFY2(run_->messages[0].contains("No space left on device"),
                 qPrintable(run_->messages[0]));
    }

    void failedSaveKeepsTheOldFile() {
        MainWorksheet* w = openWorksheet();
        run_->nextPath = run_->dir.filePath("week.pay");
        {
            QFile old(run_->nextPath);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the old stub\n");
        }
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

QTEST_MAIN(qm::ui::test::StubFilesTest)
#include "stub_files_test.moc"
