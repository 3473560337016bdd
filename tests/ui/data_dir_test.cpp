// Where the desktop program finds its sounds, help pages and icon: beside the executable in the
// build folder, under <prefix>/share/quillmark when installed. Its module loaded on first use is
// found by the same rule, under <prefix>/libexec/quillmark when installed.
#include "ui/startup/data_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "ui_test_main.h"

namespace {

void MakeDataIn(const QString& dir) {
    QVERIFY(QDir().mkpath(dir + "/help"));
    QFile page(dir + "/help/index.html");
    QVERIFY(page.open(QIODevice::WriteOnly));
}

void MakeFile(const QString& path) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

}  // namespace

class DataDirTest : public QObject {
    Q_OBJECT
    QTemporaryDir root_;
    QString bin_;
    QString share_;

  private slots:
    void init() {
        QVERIFY(root_.isValid());
        bin_ = root_.filePath("usr/bin");
        share_ = root_.filePath("usr/share/quillmark");
        QVERIFY(QDir().mkpath(bin_));
        // The system's data folders hold nothing of ours unless a case puts it there.
        qputenv("XDG_DATA_HOME", root_.filePath("home-data").toUtf8());
        qputenv("XDG_DATA_DIRS", root_.filePath("system-data").toUtf8());
    }
    void cleanup() { QVERIFY(QDir(root_.path()).removeRecursively()); }

    void buildFolderIsTheExecutablesFolder() {
        MakeDataIn(bin_);
        MakeDataIn(share_);
        QCOMPARE(qm::ui::DataDirFor(bin_), bin_);
    }

    void installedDataIsFoundFromTheExecutablesPrefix() {
        MakeDataIn(share_);
        MakeDataIn(root_.filePath("system-data/quillmark"));
        QCOMPARE(qm::ui::DataDirFor(bin_), share_);
    }

    void systemDataFoldersAreSearchedNext() {
        const QString system = root_.filePath("system-data/quillmark");
        MakeDataIn(system);
        QCOMPARE(qm::ui::DataDirFor(bin_), system);
    }

    void nothingFoundGivesTheInstalledPlace() {
        QVERIFY(QDir().mkpath(root_.filePath("system-data/quillmark")));  // empty: not ours
        QCOMPARE(qm::ui::DataDirFor(bin_), share_);
    }

    void extrasModuleBesideTheExecutableIsTheBuildFolders() {
        const QString installed = root_.filePath("usr/libexec/quillmark/libquillmark_extras.so");
        MakeFile(installed);
        // Installed: from the executable's own prefix.
        QCOMPARE(qm::ui::ExtrasModuleFor(bin_), installed);
        // The build folder: beside the executable, first.
        MakeFile(bin_ + "/libquillmark_extras.so");
        QCOMPARE(qm::ui::ExtrasModuleFor(bin_), bin_ + "/libquillmark_extras.so");
    }

    void noExtrasModuleGivesTheInstalledPlace() {
        // Never another installation's, from the system's folders.
        MakeFile(root_.filePath("system-data/quillmark/libquillmark_extras.so"));
        QCOMPARE(qm::ui::ExtrasModuleFor(bin_),
                 root_.filePath("usr/libexec/quillmark/libquillmark_extras.so"));
    }
};

QUILLMARK_UI_TEST_GUILESS(data_dir, DataDirTest);
#include "data_dir_test.moc"
