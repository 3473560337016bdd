// The settings file when it is not an ordinary file of its owner: a folder in its place, a
// read-only file, a dangling symbolic link. None is changed; the values of the run are kept in
// memory and the user is told once that they are not saved.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "settings/qt_settings_store.h"
#include "ui_test_main.h"

namespace qm {

class SettingsFileModesTest : public QObject {
    Q_OBJECT

    static mode_t ModeOf(const QString& path) {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
    }

    // Writes two values and checks they read back in this run and that the store said once
    // that they are not saved.
    static void WriteTwiceAndExpectOneNotice(QtSettingsStore& store) {
        QStringList notices;
        store.setProblemHandler([&](const QString& text) { notices << text; });
        QVERIFY(!store.problem().isEmpty());
        store.write("Settings", "Frequency", "2");
        store.write("User", "UName", "Pat");
        QCOMPARE(store.read("Settings", "Frequency", "0"), std::string("2"));
        QCOMPARE(store.read("User", "UName", "-"), std::string("Pat"));
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices[0].contains("not saved"), qPrintable(notices[0]));
    }

  private slots:
    void folderInPlaceOfTheFileIsLeftAlone() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Quillmark98.ini");
        QVERIFY(QDir().mkdir(path));
        ::chmod(QFile::encodeName(path).constData(), 0755);
        {
            QtSettingsStore store(path);
            WriteTwiceAndExpectOneNotice(store);
        }
        QCOMPARE(ModeOf(path) & 07777, mode_t{0755});
        QVERIFY(S_ISDIR(ModeOf(path)));
    }

    void readOnlyFileIsNeitherWidenedNorOverwritten() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Quillmark98.ini");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Settings]\nFrequency=1\n");
        }
        ::chmod(QFile::encodeName(path).constData(), 0440);
        {
            QtSettingsStore store(path);
            QCOMPARE(store.read("Settings", "Frequency", "0"), std::string("1"));
            WriteTwiceAndExpectOneNotice(store);
        }
        QCOMPARE(ModeOf(path) & 07777, mode_t{0440});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[Settings]\nFrequency=1\n"));
    }

    void danglingLinkDoesNotGetItsTargetCreated() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Quillmark98.ini");
        const QString target = dir.filePath("elsewhere/target.ini");
        QVERIFY(::symlink(QFile::encodeName(target).constData(),
                          QFile::encodeName(path).constData()) == 0);
        {
            QtSettingsStore store(path);
            WriteTwiceAndExpectOneNotice(store);
        }
        QVERIFY(S_ISLNK(ModeOf(path)));
        QVERIFY(!QFile::exists(target));
    }

    void ordinaryFileIsSavedWithoutNotice() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Quillmark98.ini");
        QtSettingsStore store(path);
        QStringList notices;
        store.setProblemHandler([&](const QString& text) { notices << text; });
        store.write("Settings", "Frequency", "2");
        QVERIFY(store.problem().isEmpty());
        QVERIFY(notices.isEmpty());
        QCOMPARE(ModeOf(path) & 07777, mode_t{0600});
    }
};

}  // namespace qm

QUILLMARK_UI_TEST(settings_file_modes, qm::SettingsFileModesTest);
#include "settings_file_modes_test.moc"
