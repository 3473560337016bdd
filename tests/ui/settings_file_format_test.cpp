// The settings file as bytes: a value another program wrote in a single-byte code page keeps its
// bytes through writes of other keys and through screens that store it unchanged, and the file
// stays the INI file QSettings reads and writes.
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QSettings>
#include <QtTest>

#include "ui/screens/main_worksheet.h"
#include "ui/screens/personal_info.h"
#include "ui/shell/main_window.h"
#include "ui_test_main.h"
#include "ui_test_support.h"

namespace qm::ui::test {

namespace {

// A file of an older program, in the Windows-1252 code page: accented letters in three values,
// one of them quoted, and a curly apostrophe (0x92, which Latin-1 lacks).
const QByteArray kCodePageFile =
    "[Settings]\n"
    "Frequency=1\n"
    "IncAmt=500\n"
    "\n"
    "[User]\n"
    "DontShow=-1\n"
    "UAdd=12 Rue de l\x92\xc9glise\n"
    "UCity=\"Montr\xe9"
    "al, QC\"\n"
    "UName=Ren\xe9 Dupr\xe9\n"
    "USSN=123-45-6789\n";

const QByteArray kCodePageLines[] = {"\nUAdd=12 Rue de l\x92\xc9glise\n",
                                     "\nUCity=\"Montr\xe9"
                                     "al, QC\"\n",
                                     "\nUName=Ren\xe9 Dupr\xe9\n"};

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// What QSettings' own INI format reads from the bytes of `path`, as this program reads a value:
// a list joined by ", ", a missing value as "(none)". Read from a copy, as another build would,
// since QSettings keeps a file it has read in memory for every format of the process.
QMap<QString, QString> ReadByQSettings(const QString& path) {
    static int copies = 0;
    const QString copy = path + QStringLiteral(".copy%1").arg(++copies);
    if (!QFile::copy(path, copy)) return {{"error", "no copy"}};
    QSettings ini(copy, QSettings::IniFormat);
    QMap<QString, QString> values;
    for (const QString& key : ini.allKeys()) {
        const QVariant v = ini.value(key);
        values[key] = !v.isValid()                           ? QStringLiteral("(none)")
                      : v.typeId() == QMetaType::QStringList ? v.toStringList().join(", ")
                                                             : v.toString();
    }
    return values;
}

std::string Text(const QString& s) {
    return s.toStdString();
}

}  // namespace

class SettingsFileFormatTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

  private slots:
    void codePageValuesKeepTheirBytesThroughOtherWrites() {
        const QString file = path("codepage.ini");
        QVERIFY(WriteFile(file, kCodePageFile));
        {
            QtSettingsStore store(file);
            // Shown as the letters of the code page.
            QCOMPARE(store.read("User", "UName", "-"), Text("René Dupré"));
            QCOMPARE(store.read("User", "UCity", "-"), Text("Montréal, QC"));
            QCOMPARE(store.read("User", "UAdd", "-"), Text("12 Rue de l’Église"));
            store.write("Settings", "Frequency", "2");
            // Stored again as shown: nothing changes.
            store.write("User", "UName", "René Dupré");
            store.write("User", "UCity", "Montréal, QC");
            QByteArray expected = kCodePageFile;
            expected.replace("Frequency=1", "Frequency=2");
            QCOMPARE(Bytes(file), expected);
        }
        // Another run, after the first ended, and another write.
        {
            QtSettingsStore store(file);
            QCOMPARE(store.read("User", "UName", "-"), Text("René Dupré"));
            store.write("Settings", "IncAmt", "600");
        }
        QByteArray expected = kCodePageFile;
        expected.replace("Frequency=1", "Frequency=2").replace("IncAmt=500", "IncAmt=600");
        QCOMPARE(Bytes(file), expected);
    }

    void aChangedValueIsStoredAsUtf8() {
        const QString file = path("changed.ini");
        QVERIFY(WriteFile(file, kCodePageFile));
        {
            QtSettingsStore store(file);
            store.write("User", "UName", "Renée Dupré");
            QCOMPARE(store.read("User", "UName", "-"), Text("Renée Dupré"));
        }
        const QByteArray bytes = Bytes(file);
        QVERIFY2(bytes.contains("\nUName=Ren\xc3\xa9"
                                "e Dupr\xc3\xa9\n"),
                 bytes.constData());
        QVERIFY(bytes.contains(kCodePageLines[1]));
        QCOMPARE(ReadByQSettings(file).value("User/UName"), QStringLiteral("Renée Dupré"));
        QtSettingsStore store(file);
        QCOMPARE(store.read("User", "UName", "-"), Text("Renée Dupré"));
    }

    // Through the screens: the program starts on the personal information screen, which shows
    // the name, OK stores it unchanged, and Calculate on the worksheet stores its inputs.
    void screensLeaveTheCodePageNameAsItWas() {
        Run run;
        QVERIFY(WriteFile(run.settingsPath(), kCodePageFile));
        run.restart();
        {
            MainWindow window(*run.session);
            window.setSoundsEnabled(false);
            QVERIFY(Activate(&window));
            auto* personal = window.findChild<PersonalInfo*>("frmName");
            QVERIFY(personal != nullptr);
            QCOMPARE(Find<QLineEdit>(personal, "txtName")->text(), QStringLiteral("René Dupré"));
            QCOMPARE(Find<QLineEdit>(personal, "txtCity")->text(), QStringLiteral("Montréal, QC"));
            Click(personal, "cmdExit");
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            auto* sheet = window.findChild<MainWorksheet*>("frmMain");
            QVERIFY(sheet != nullptr);
            TypeInto(sheet, "txtIncome", "700");
            Click(sheet, "cmdToolBar_0");
            QVERIFY(Display(sheet).contains("$700.00"));
            QCOMPARE(run.settings->read("Settings", "IncAmt", "-"), Text("700"));
            const QByteArray bytes = Bytes(run.settingsPath());
            for (const QByteArray& line : kCodePageLines)
                QVERIFY2(bytes.contains(line), bytes.constData());
        }
        run.session.reset();
        run.settings.reset();
        const QByteArray bytes = Bytes(run.settingsPath());
        for (const QByteArray& line : kCodePageLines)
            QVERIFY2(bytes.contains(line), bytes.constData());
    }

    // Values written by QSettings' own INI format come back as written, and this store writes
    // each value in the same bytes, so builds that use that format read the file as before.
    void writesAndReadsWhatQSettingsIniFormatDoes() {
        const QStringList values = {"Doe, Jane",
                                    "plain",
                                    " leading",
                                    "trailing ",
                                    " ",
                                    "a;b",
                                    "x=y",
                                    "@at",
                                    "@@two",
                                    "@Invalid()",
                                    "say \"hi\"",
                                    "back\\slash",
                                    "tab\tand\nbreak\r",
                                    QString(QChar(1)) + "1a" + QChar(2) + "G",
                                    QString("nul") + QChar(0) + "7",
                                    "",
                                    "#hash",
                                    ";semi",
                                    "[x]",
                                    "%41",
                                    "0.06",
                                    "René",
                                    "日本",
                                    QString::fromUtf8("\xf0\x9f\x98\x80"),
                                    QString(QChar(0x7f)) + QChar(0x80)};
        const QString ours = path("ours.ini");
        const QString theirs = path("theirs.ini");
        QFile::remove(ours);
        QFile::remove(theirs);
        auto key = [](qsizetype i) { return "k" + std::to_string(100 + i); };
        {
            QtSettingsStore store(ours);
            QSettings ini(theirs, QSettings::IniFormat);
            for (qsizetype i = 0; i < values.size(); ++i) {
                store.write("Sec", key(i), Text(values[i]));
                ini.setValue(QStringLiteral("Sec/k%1").arg(100 + i), values[i]);
            }
            store.set("Other App", "General", "Key/With Slash", "1");
            ini.setValue("Other App/General/Key/With Slash", "1");
            store.write("General", "Ünï", "2");
            ini.setValue("General/Ünï", "2");
        }
        QCOMPARE(Bytes(ours), Bytes(theirs));
        QVERIFY(QFile::copy(theirs, path("theirs2.ini")));
        QtSettingsStore store(path("theirs2.ini"));
        for (qsizetype i = 0; i < values.size(); ++i)
            QCOMPARE(store.read("Sec", key(i), "(none)"), Text(values[i]));
        QCOMPARE(store.get("Other App", "General", "Key/With Slash", "-"), Text("1"));
        QCOMPARE(store.read("General", "Ünï", "-"), Text("2"));
    }

    // A text the program stores comes back whole, a zero-width no-break space in it too, which
    // QSettings' own format drops where it follows an escape, a quote or a comma.
    void storedTextsComeBackWhole() {
        const QString zwnbsp(QChar(0xFEFF));
        const QStringList values = {zwnbsp + "x", "\x01" + zwnbsp + "1", "\"q\"" + zwnbsp,
                                    "a," + zwnbsp, "x" + zwnbsp + "y"};
        const QString file = path("whole.ini");
        QFile::remove(file);
        {
            QtSettingsStore store(file);
            for (qsizetype i = 0; i < values.size(); ++i)
                store.write("Sec", "k" + std::to_string(i), Text(values[i]));
        }
        QtSettingsStore store(file);
        for (qsizetype i = 0; i < values.size(); ++i)
            QCOMPARE(store.read("Sec", "k" + std::to_string(i), "(none)"), Text(values[i]));
    }

    // Files written by hand or by other programs read as QSettings reads them, and stay so when
    // another value is written; a last line cut short does not take the next line in.
    void readsHandWrittenFilesAsQSettingsDoes_data() {
        QTest::addColumn<QByteArray>("lastLine");
        QTest::newRow("quote left open") << QByteArray("last=\"open");
        QTest::newRow("backslash") << QByteArray("last=abc\\");
        QTest::newRow("backslash and carriage return") << QByteArray("last=abc\\\r");
        QTest::newRow("quote left open on a value not there") << QByteArray("last=\"@Invalid()");
        QTest::newRow("half a surrogate pair, backslash last") << QByteArray("last=\\xd800\\");
    }
    void readsHandWrittenFilesAsQSettingsDoes() {
        QFETCH(QByteArray, lastLine);
        const QByteArray file =
            "\xef\xbb\xbf; a comment\r\n"
            "[Sec]\r\n"
            "  spaced  =  some value  \r\n"
            "list=a, b ,c\r\n"
            "quoted=\"x\" y\r\n"
            "multi=\"one\r\ntwo\"\r\n"
            "cont=abc\\\r\n  def\r\n"
            "comment=abc ;note\r\n"
            "escapes=\\x41\\101\\q\\x\r\n"
            "at=@@x\r\n"
            "invalid=@Invalid()\r\n"
            "bytes=@ByteArray(raw)\r\n"
            "K%20e%25y=1\r\n"
            "K%U00E9=2\r\n"
            "noequals\r\n"
            "[%General]\r\n"
            "g=3\r\n"
            "[general]\r\n"
            "top=4\r\n"
            "[%67eneral]\r\n"
            "lower=7\r\n"
            "[Slash]\r\n"
            "trailing/=8\r\n"
            "[Sec]\r\n"
            "again=5\r\n" +
            lastLine;
        const QString handPath = dir_.filePath(QTest::currentDataTag() + QStringLiteral(".ini"));
        QVERIFY(WriteFile(handPath, file));
        const QMap<QString, QString> expected = ReadByQSettings(handPath);
        QVERIFY(expected.contains("Sec/cont"));
        auto check = [&](QtSettingsStore& store) {
            for (auto it = expected.begin(); it != expected.end(); ++it) {
                const qsizetype slash = it.key().indexOf('/');
                if (slash < 0) continue;  // outside any section: this program has none
                QCOMPARE(
                    store.read(Text(it.key().left(slash)), Text(it.key().mid(slash + 1)), "(none)"),
                    Text(it.value()));
            }
        };
        QtSettingsStore store(handPath);
        check(store);
        store.write("Other", "New", "6");
        check(store);
        QMap<QString, QString> after = ReadByQSettings(handPath);
        QCOMPARE(after.take("Other/New"), QStringLiteral("6"));
        QCOMPARE(after, expected);
    }
};

}  // namespace qm::ui::test

QUILLMARK_UI_TEST(settings_file_format, qm::ui::test::SettingsFileFormatTest);
#include "settings_file_format_test.moc"
