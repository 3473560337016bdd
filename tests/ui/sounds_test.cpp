// The navigation bar's sounds: the first one loads the sound module away from the window's thread
// and is made once that is done; later ones play the sound already made.
#include <QAbstractButton>
#include <QFile>
#include <QtEndian>
#include <memory>

#include "ui/shell/main_window.h"
#include "ui/shell/navigation_bar.h"
#include "ui/startup/lazy_services.h"
#include "ui_test_main.h"
#include "ui_test_support.h"

namespace qm::ui::test {

namespace {

// A silent sound in the WAV format the program ships, short unless told otherwise.
void WriteSilence(const QString& path, quint32 samples = 800) {
    QByteArray wav;
    auto put32 = [&wav](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        wav.append(reinterpret_cast<const char*>(&le), 4);
    };
    auto put16 = [&wav](quint16 v) {
        const quint16 le = qToLittleEndian(v);
        wav.append(reinterpret_cast<const char*>(&le), 2);
    };
    wav.append("RIFF");
    put32(36 + samples * 2);
    wav.append("WAVEfmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(8000);
    put32(16000);
    put16(2);
    put16(16);
    wav.append("data");
    put32(samples * 2);
    wav.append(QByteArray(static_cast<int>(samples * 2), '\0'));
    QVERIFY(WriteFile(path, wav));
}

int SoundsMade(QObject* window) {
    int made = 0;
    for (const QObject* child : window->findChildren<QObject*>())
        if (qstrcmp(child->metaObject()->className(), "QSoundEffect") == 0) ++made;
    return made;
}

QList<QAbstractButton*> GroupHeaders(NavigationBar* bar) {
    QList<QAbstractButton*> headers;
    for (QAbstractButton* b : bar->findChildren<QAbstractButton*>())
        if (qobject_cast<NavigationItem*>(b) == nullptr) headers << b;
    return headers;
}

}  // namespace

class SoundsTest : public QObject {
    Q_OBJECT

  private slots:
    void firstGroupSoundIsMadeOnceTheModuleIsLoaded() {
        Run run;
        WriteSilence(run.dir.filePath("ALBSlide.wav"));
        MainWindow window(*run.session);
        window.show();
        const QList<QAbstractButton*> headers = GroupHeaders(window.navigationBar());
        QVERIFY(headers.size() >= 3);
        QCOMPARE(SoundsMade(&window), 0);

        headers[1]->click();
        QCOMPARE(window.navigationBar()->currentIndex(), 1);
        QTRY_COMPARE(SoundsMade(&window), 1);

        // The next group plays the same sound.
        headers[2]->click();
        QCOMPARE(window.navigationBar()->currentIndex(), 2);
        QCoreApplication::processEvents();
        QCOMPARE(SoundsMade(&window), 1);
    }

    // The group headers that make the sound are pressed by assistive technology as by the
    // keyboard: the first press through the accessibility interface makes the sound.
    void groupHeadersPressedAccessiblyAndByKeyboard() {
        Run run;
        WriteSilence(run.dir.filePath("ALBSlide.wav"));
        MainWindow window(*run.session);
        QVERIFY(Activate(&window));
        const QList<QAbstractButton*> headers = GroupHeaders(window.navigationBar());
        QVERIFY(headers.size() >= 3);
        QVERIFY(PressAccessibly(headers[1]));
        // The press action clicks as a user would, after showing the button down a moment.
        QTRY_COMPARE(window.navigationBar()->currentIndex(), 1);
        QTRY_COMPARE(SoundsMade(&window), 1);
        headers[2]->setFocus();
        QTest::keyClick(headers[2], Qt::Key_Space);
        QCOMPARE(window.navigationBar()->currentIndex(), 2);
        SettleSounds(&window);
    }

    // A sound still reading its file when the program ends would keep it from ending: Qt
    // Multimedia's sound cache, torn down at exit, and the thread reading the file wait for each
    // other. The program waits for the reading first.
    void soundsSettleBeforeTheProgramEnds() {
        Run run;
        // Long enough (32 MiB) to be still reading when it is first seen.
        WriteSilence(run.dir.filePath("ALBSlide.wav"), 16 * 1024 * 1024);
        MainWindow window(*run.session);
        window.show();
        GroupHeaders(window.navigationBar())[1]->click();
        QTRY_COMPARE(SoundsMade(&window), 1);
        // The file is read on a thread of its own; on a busy machine it can be read whole before
        // this line runs, and then there is nothing left to wait for.
        if (!SoundsLoading(&window))
            QSKIP("The sound was read whole before it could be seen loading: nothing to settle.");
        SettleSounds(&window);
        QVERIFY(!SoundsLoading(&window));
    }
};

}  // namespace qm::ui::test

QUILLMARK_UI_TEST(sounds, qm::ui::test::SoundsTest);
#include "sounds_test.moc"
