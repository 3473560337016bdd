// The settings file: sections as groups, values as written, readable by its owner only.
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "settings/qt_settings_store.h"
#include "ui_test_main.h"

namespace qm {

class SettingsStoreTest : public QObject {
    Q_OBJECT

  private slots:
    void valuesComeBackAcrossRuns() {
        QTemporaryDir dir;
        const QString path = dir.filePath("config/Quillmark98.ini");
        {
            QtSettingsStore store(path);
            QCOMPARE(store.read("User", "UName", "-"), std::string("-"));
            store.write("User", "UName", "Doe, Jane");
            store.write("Settings", "401k", "0.06");
            store.write("User", "Marital1", "True");
        }
        QtSettingsStore store(path);
        QCOMPARE(store.read("User", "UName", "-"), std::string("Doe, Jane"));
        QCOMPARE(store.read("Settings", "401k", "0"), std::string("0.06"));
        QCOMPARE(store.read("User", "Marital1", "0"), std::string("True"));
        QCOMPARE(store.read("Settings", "UName", "none"), std::string("none"));

        QSettings ini(path, QSettings::IniFormat);
        QCOMPARE(ini.value("Settings/401k").toString(), QStringLiteral("0.06"));
    }

    // Two instances of the program over one file. B's copy of a value, read before A wrote
    // another, is stale: B writing the value it read must still reach the file. (Stores of one
    // process share their copy of the file, so A is another process: its write is made here.)
    void aWriteOfTheValueReadReachesTheFileAnotherInstanceChanged() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Quillmark98.ini");
        const auto writeFile = [&](const QByteArray& bytes) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(bytes), bytes.size());
        };
        const auto readFile = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        writeFile("[Settings]\nIncAmt=500\n");
        QtSettingsStore b(path);
        QCOMPARE(b.read("Settings", "IncAmt", "0"), std::string("500"));
        writeFile("[Settings]\nIncAmt=111\n");  // A
        b.write("Settings", "IncAmt", "500");
        QCOMPARE(readFile(), QByteArray("[Settings]\nIncAmt=500\n"));
    }

    void fileIsForItsOwnerOnly() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Quillmark98.ini");
        QtSettingsStore store(path);
        store.write("User", "USSN", "123-45-6789");
        store.write("User", "UName", "Pat");
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                            QFileDevice::ReadOther | QFileDevice::WriteOther;
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(QFileInfo(path).permissions() & others, QFileDevice::Permissions{});
    }

    void existingWiderFileIsNarrowed() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Quillmark98.ini");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[User]\nUName=Pat\n");
        file.close();
        QFile::setPermissions(
            path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        QtSettingsStore store(path);
        QCOMPARE(store.read("User", "UName", "-"), std::string("Pat"));
        QVERIFY(!(QFileInfo(path).permissions() & QFileDevice::ReadOther));
    }
};

}  // namespace qm

QUILLMARK_UI_TEST(settings_store, qm::SettingsStoreTest);
#include "settings_store_test.moc"
