// The settings file on a real file system that is nearly full: a small tmpfs mounted over the
// run's folder (where the test may mount one: as root; elsewhere it is skipped). A Calculate
// whose inputs cannot be written keeps the file as it was, name and social security number with
// it, and the user is told once why.
#include <sys/mount.h>

#include <QFile>
#include <QtTest>
#include <cerrno>
#include <cstring>

#include "settings/settings_keys.h"
#include "ui/screens/main_worksheet.h"
#include "ui_test_main.h"
#include "ui_test_support.h"

namespace qm::ui::test {

namespace {

// A tmpfs over a folder, unmounted when it goes.
class SmallFileSystem {
  public:
    explicit SmallFileSystem(const QString& folder) : folder_(QFile::encodeName(folder)) {
        mounted_ = ::mount("tmpfs", folder_.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                           "size=64k,mode=0700") == 0;
        if (!mounted_) why_ = std::strerror(errno);
    }
    ~SmallFileSystem() {
        if (mounted_) ::umount2(folder_.constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    QByteArray why() const { return why_; }

  private:
    QByteArray folder_;
    QByteArray why_;
    bool mounted_ = false;
};

// Fills the file system with one file, then frees one page of it: enough for the lock file that
// guards the settings file, not for the settings file's new copy beside the old one.
bool FillAllButOnePage(const QString& path) {
    QFile filler(path);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const QByteArray page(4096, 'x');
    while (filler.write(page) == page.size()) {
    }
    return filler.resize(filler.size() - 4096);
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class FullDiskTest : public QObject, WorksheetFixture {
    Q_OBJECT

  private slots:
    void cleanup() {
        sheet_.reset();
        run_.reset();
    }

    void settingsFileKeepsItsContentsThroughACalculate() {
        run_ = std::make_unique<Run>();
        QVERIFY(run_->dir.isValid());
        run_->session.reset();
        run_->settings.reset();
        const SmallFileSystem disk(run_->dir.path());
        if (!disk.mounted()) QSKIP(qPrintable("no tmpfs can be mounted here (" + disk.why() + ")"));
        run_->restart();
        run_->settings->write(keys::kUserName, "Pat Doe");
        run_->settings->write(keys::kUserAddress, "12 Elm Street");
        run_->settings->write(keys::kUserSsn, "123-45-6789");
        run_->settings->write(keys::kIncome, "500");
        const QByteArray before = Contents(run_->settingsPath());
        QVERIFY(before.contains("123-45-6789"));
        QVERIFY(FillAllButOnePage(run_->dir.filePath("filler")));

        run_->restart();
        QStringList notices;
        run_->settings->setProblemHandler([&](const QString& text) { notices << text; });
        MainWorksheet* w = openWorksheet();
        TypeInto(w, "txtIncome", "750");
        Click(w, "cmdToolBar_0");
        QVERIFY(Display(w).contains("$750.00"));
        QCOMPARE(Contents(run_->settingsPath()), before);
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices[0].contains("settings are not being saved") &&
                     notices[0].contains("No space left on device"),
                 qPrintable(notices[0]));
        Click(w, "cmdToolBar_0");
        QCOMPARE(notices.size(), 1);

        // The next start finds the file as it was.
        sheet_.reset();
        run_->restart();
        QCOMPARE(Contents(run_->settingsPath()), before);
        QCOMPARE(run_->settings->read(keys::kUserSsn), std::string("123-45-6789"));
        sheet_.reset();
        run_->session.reset();
        run_->settings.reset();
    }
};

}  // namespace qm::ui::test

QUILLMARK_UI_TEST(full_disk, qm::ui::test::FullDiskTest);
#include "full_disk_test.moc"
