// Writes that fail on the way to the disk, made to fail by libfiu's POSIX preload library
// (fiu_posix_preload.so, which CTest puts in LD_PRELOAD for this class): write, fsync, close and
// rename fail with ENOSPC or EIO while a file is saved. The settings file, a pay stub, a sealed
// stub and the W-4 PDF each keep their old content, and the user is told why, once.
#include <dlfcn.h>
#include <execinfo.h>
#include <fiu-control.h>
#include <fiu.h>
#include <pthread.h>

#include <QDir>
#include <QFile>
#include <QtTest>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "settings/settings_keys.h"
#include "ui/screens/main_worksheet.h"
#include "ui/screens/w4/w4_certificate.h"
#include "ui/screens/year_of_pay.h"
#include "ui_test_main.h"
#include "ui_test_support.h"

namespace qm::ui::test {

namespace {

// Whether the POSIX preload library of libfiu is loaded, without which nothing can fail.
bool PosixFailuresAvailable() {
    const char* preload = std::getenv("LD_PRELOAD");
    return preload != nullptr && std::strstr(preload, "fiu_posix_preload") != nullptr;
}

// The failure is limited to this test's own thread while armed, and spares QSettings' lock
// file (QLockFile writes it before the settings file, and a lock that cannot be taken would
// stop the save before the write this test is after).
pthread_t g_testThread;
bool g_armed = false;
int g_toPass = 0;  // calls let through before the failures start

bool UnderLockFile() {
    void* frames[48];
    const int n = ::backtrace(frames, 48);
    for (int i = 0; i < n; ++i) {
        Dl_info info{};
        if (::dladdr(frames[i], &info) != 0 && info.dli_sname != nullptr &&
            std::strstr(info.dli_sname, "QLockFile") != nullptr)
            return true;
    }
    return false;
}

int FailWhileArmed(const char*, int*, void**, unsigned int*) {
    if (!g_armed || pthread_equal(pthread_self(), g_testThread) == 0 || UnderLockFile()) return 0;
    if (g_toPass > 0) {
        --g_toPass;
        return 0;
    }
    return 1;
}

// Makes every call of a POSIX function (libfiu's point name) fail with the error while alive,
// after the first `pass` calls.
class Failing {
  public:
    Failing(const char* point, int error, int pass = 0) : point_(point) {
        g_testThread = pthread_self();
        g_toPass = pass;
        fiu_enable_external(point_, 1, reinterpret_cast<void*>(static_cast<std::intptr_t>(error)),
                            0, FailWhileArmed);
        g_armed = true;
    }
    ~Failing() {
        g_armed = false;
        fiu_disable(point_);
    }
    Failing(const Failing&) = delete;
    Failing& operator=(const Failing&) = delete;

  private:
    const char* point_;
};

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The names in the folder, to see that no temporary file is left behind.
QStringList Names(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
}

}  // namespace

class FaultInjectionTest : public QObject, WorksheetFixture {
    Q_OBJECT

    std::unique_ptr<YearOfPayScreen> year_;

    // The failure points and errors every save is put through.
    static void failures() {
        QTest::addColumn<QByteArray>("point");
        QTest::addColumn<int>("error");
        QTest::newRow("write ENOSPC") << QByteArray("posix/io/rw/write") << ENOSPC;
        QTest::newRow("write EIO") << QByteArray("posix/io/rw/write") << EIO;
        QTest::newRow("fsync EIO") << QByteArray("posix/io/sync/fsync") << EIO;
        QTest::newRow("close EIO") << QByteArray("posix/io/oc/close") << EIO;
        QTest::newRow("rename ENOSPC") << QByteArray("posix/io/dir/rename") << ENOSPC;
        QTest::newRow("rename EIO") << QByteArray("posix/io/dir/rename") << EIO;
    }

  private slots:
    void initTestCase() {
        if (!PosixFailuresAvailable())
            QSKIP("libfiu's fiu_posix_preload.so is not in LD_PRELOAD (CTest puts it there)");
        QCOMPARE(fiu_init(0), 0);
    }
    void init() {
        run_ = std::make_unique<Run>();
        QVERIFY(run_->dir.isValid());
    }
    void cleanup() {
        sheet_.reset();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("qm::ui::W4Certificate")) delete w;
        year_.reset();
        run_.reset();
    }

    // The fault once found: Calculate on a full disk emptied the settings file, name, address
    // and social security number with it, and said nothing.
    void settingsFileKeepsItsContentThroughACalculate_data() { failures(); }
    void settingsFileKeepsItsContentThroughACalculate() {
        QFETCH(QByteArray, point);
        QFETCH(int, error);
        run_->settings->write(keys::kUserName, "Pat Doe");
        run_->settings->write(keys::kUserSsn, "123-45-6789");
        run_->settings->write(keys::kIncome, "500");
        const QByteArray before = ReadAll(run_->settingsPath());
        QVERIFY(before.contains("123-45-6789"));
        run_->restart();
        QStringList notices;
        run_->settings->setProblemHandler([&](const QString& text) { notices << text; });

        MainWorksheet* w = openWorksheet();
        TypeInto(w, "txtIncome", "750");
        const QStringList names = Names(run_->dir.path());
        {
            const Failing failing(point.constData(), error);
            Click(w, "cmdToolBar_0");
        }
        QVERIFY(Display(w).contains("$750.00"));
        const QByteArray after = ReadAll(run_->settingsPath());
        QCOMPARE(Names(run_->dir.path()), names);
        if (point == "posix/io/oc/close") {
            // The text was synced to the disk before the close, so a failed close loses nothing:
            // the file is the old one or the new one, whole.
            QVERIFY2(after == before || (after.contains("123-45-6789") && after.contains("750")),
                     after.constData());
            return;
        }
        QCOMPARE(after, before);
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices[0].contains("settings are not being saved"), qPrintable(notices[0]));
        QVERIFY2(notices[0].contains(QString::fromLocal8Bit(std::strerror(error))) ||
                     point == "posix/io/dir/rename",
                 qPrintable(notices[0]));
        // The run goes on with the values in memory, and says it only once.
        QCOMPARE(run_->settings->read(keys::kIncome), std::string("750"));
        TypeInto(w, "txtIncome", "800");
        Click(w, "cmdToolBar_0");
        QCOMPARE(notices.size(), 1);
        QCOMPARE(ReadAll(run_->settingsPath()), before);
        // Nor does the store write its pending changes over the file when it closes.
        run_->restart();
        QCOMPARE(ReadAll(run_->settingsPath()), before);
        QCOMPARE(run_->settings->read(keys::kUserSsn), std::string("123-45-6789"));
    }

    void stubSaveKeepsTheOldFile_data() { failures(); }
    void stubSaveKeepsTheOldFile() {
        QFETCH(QByteArray, point);
        QFETCH(int, error);
        const QString path = run_->dir.filePath("week.pay");
        QVERIFY(WriteFile(path, "the old stub\n"));
        MainWorksheet* w = openWorksheet();
        TypeInto(w, "txtIncome", "500");
        Click(w, "cmdToolBar_0");
        const QStringList names = Names(run_->dir.path());
        run_->nextPath = path;
        {
            const Failing failing(point.constData(), error);
            Click(w, "cmdToolBar_2");
        }
        QCOMPARE(ReadAll(path), QByteArray("the old stub\n"));
        QCOMPARE(Names(run_->dir.path()), names);
        QCOMPARE(run_->messages.size(), 1);
        QVERIFY2(run_->messages[0].contains(QString::fromLocal8Bit(std::strerror(error))),
                 qPrintable(run_->messages[0]));
    }

    // The rename is on the disk only once the folder is synced; when that fails the user hears
    // of it, though the new stub is in place.
    void stubSaveSaysSoWhenTheFolderCannotBeSynced() {
        const QString path = run_->dir.filePath("week.pay");
        QVERIFY(WriteFile(path, "the old stub\n"));
        MainWorksheet* w = openWorksheet();
        TypeInto(w, "txtIncome", "500");
        Click(w, "cmdToolBar_0");
        run_->nextPath = path;
        {
            const Failing failing("posix/io/sync/fsync", EIO, 1);
            Click(w, "cmdToolBar_2");
        }
        QVERIFY(ReadAll(path).startsWith("Gross Pay"));
        QCOMPARE(run_->messages.size(), 1);
        QVERIFY2(run_->messages[0].contains(QString::fromLocal8Bit(std::strerror(EIO))),
                 qPrintable(run_->messages[0]));
    }

    void sealedSaveKeepsTheOldFile_data() { failures(); }
    void sealedSaveKeepsTheOldFile() {
        QFETCH(QByteArray, point);
        QFETCH(int, error);
        run_->session->askPassphrase = [](QWidget*, const QString&, const QString&) {
            return std::optional<QString>(QStringLiteral("correct horse"));
        };
        const QString path = run_->dir.filePath("sealed.pay");
        QVERIFY(WriteFile(path, "the old stub\n"));
        MainWorksheet* w = openWorksheet();
        TypeInto(w, "txtIncome", "500");
        Click(w, "cmdToolBar_0");
        const QStringList names = Names(run_->dir.path());
        run_->nextPath = path;
        {
            const Failing failing(point.constData(), error);
            QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        }
        QCOMPARE(ReadAll(path), QByteArray("the old stub\n"));
        QCOMPARE(Names(run_->dir.path()), names);
        QCOMPARE(run_->messages.size(), 1);
        QVERIFY2(run_->messages[0].contains(QString::fromLocal8Bit(std::strerror(error))),
                 qPrintable(run_->messages[0]));
    }

    // The Year of Pay screen's table as CSV and the year as PDF.
    void yearSavesKeepTheOldFile_data() { failures(); }
    void yearSavesKeepTheOldFile() {
        QFETCH(QByteArray, point);
        QFETCH(int, error);
        year_ = std::make_unique<YearOfPayScreen>(*run_->session);
        QVERIFY(Activate(year_.get()));
        TypeInto(year_.get(), "txtIncome", "2000");
        Click(year_.get(), "cmdCalculate");
        for (const char* command : {"cmdExportCsv", "cmdSaveAsPdf"}) {
            const QString path =
                run_->dir.filePath(command == QByteArray("cmdExportCsv") ? "year.csv" : "year.pdf");
            QVERIFY(WriteFile(path, "the old year\n"));
            const QStringList names = Names(run_->dir.path());
            run_->messages.clear();
            run_->nextPath = path;
            {
                const Failing failing(point.constData(), error);
                Click(year_.get(), command);
            }
            QCOMPARE(ReadAll(path), QByteArray("the old year\n"));
            QCOMPARE(Names(run_->dir.path()), names);
            QCOMPARE(run_->messages.size(), 1);
            QVERIFY2(run_->messages[0].contains(QString::fromLocal8Bit(std::strerror(error))),
                     qPrintable(run_->messages[0]));
        }
    }

    void pdfSaveKeepsTheOldFile_data() { failures(); }
    void pdfSaveKeepsTheOldFile() {
        QFETCH(QByteArray, point);
        QFETCH(int, error);
        const QString path = run_->dir.filePath("w4.pdf");
        QVERIFY(WriteFile(path, "%PDF the old form\n"));
        W4Certificate* w4 = W4Certificate::open(*run_->session, nullptr);
        QVERIFY(Activate(w4));
        const QStringList names = Names(run_->dir.path());
        run_->nextPath = path;
        {
            const Failing failing(point.constData(), error);
            w4->findChild<QAction*>("actSaveAsPdf")->trigger();
        }
        QCOMPARE(ReadAll(path), QByteArray("%PDF the old form\n"));
        QCOMPARE(Names(run_->dir.path()), names);
        QCOMPARE(run_->messages.size(), 1);
        QVERIFY2(run_->messages[0].contains(QString::fromLocal8Bit(std::strerror(error))),
                 qPrintable(run_->messages[0]));
        // Without a failure the form is saved in its place.
        w4->findChild<QAction*>("actSaveAsPdf")->trigger();
        QVERIFY(ReadAll(path).startsWith("%PDF-"));
    }
};

}  // namespace qm::ui::test

QUILLMARK_UI_TEST(fault_injection, qm::ui::test::FaultInjectionTest);
#include "fault_injection_test.moc"
