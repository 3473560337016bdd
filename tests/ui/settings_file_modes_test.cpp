// The settings file when it is not an ordinary file of its owner: a folder in its place, a
// read-only file, a dangling symbolic link, a FIFO, a file far too large. None is changed; the
// values of the run are kept in memory and the user is told once that they are not saved.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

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
        QVERIFY2(notices[0].contains("settings are not being saved"), qPrintable(notices[0]));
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

    // Reading a FIFO waits for a writer: the program hung before its window showed. It starts
    // with the settings in memory and says so once, at once.
    void fifoInPlaceOfTheFileIsNotOpened() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Quillmark98.ini");
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // A hang ends the test program rather than the run of every test.
        ::alarm(20);
        {
            QtSettingsStore store(path);
            QStringList notices;
            store.setProblemHandler([&](const QString& text) { notices << text; });
            store.tellProblem();
            QCOMPARE(notices.size(), 1);
            QVERIFY2(notices[0].contains("is not a regular file"), qPrintable(notices[0]));
            QCOMPARE(store.read("User", "UName", "-"), std::string("-"));
            store.tellProblem();
            store.write("Settings", "Frequency", "2");
            store.write("User", "UName", "Pat");
            QCOMPARE(store.read("Settings", "Frequency", "0"), std::string("2"));
            QCOMPARE(store.read("User", "UName", "-"), std::string("Pat"));
            QCOMPARE(notices.size(), 1);
        }
        ::alarm(0);
        QVERIFY(S_ISFIFO(ModeOf(path)));
    }

    // 3 million keys took most of a gigabyte to read; the program's own file is a few KB.
    void fileFarTooLargeIsNeitherReadNorReplaced() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Quillmark98.ini");
        QByteArray junk = "[Settings]\nFrequency=3\n";
        while (junk.size() <= 300 * 1024)
            junk += "k" + QByteArray::number(junk.size()) + "=junk\n";
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(junk), junk.size());
        }
        {
            QtSettingsStore store(path);
            QVERIFY2(store.problem().contains("is larger than"), qPrintable(store.problem()));
            QCOMPARE(store.read("Settings", "Frequency", "0"), std::string("0"));
            WriteTwiceAndExpectOneNotice(store);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), junk);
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
