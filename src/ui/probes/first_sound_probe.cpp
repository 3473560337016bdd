/*
 * Measures what the first navigation sound costs, when an environment variable asks for it. After
 * the window's first paint the probe clicks the second group header, then polls with a timer until
 * a sound effect object appears under the window or ten seconds pass. It then clicks the third
 * header for comparison, prints the figures to standard error and ends the event loop.
 */
#include "ui/probes/first_sound_probe.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "ui/probes/first_frame_probe.h"
#include "ui/shell/navigation_bar.h"

namespace qm::ui {

namespace {

// The header button of a group: the bar's buttons that are not its items, in group order.
QAbstractButton* GroupHeader(NavigationBar* bar, int index) {
    int seen = 0;
    for (QAbstractButton* b : bar->findChildren<QAbstractButton*>()) {
        if (qobject_cast<NavigationItem*>(b) != nullptr) continue;
        // Counts from zero: for index 1 the first header compares 0 and raises seen to 1, so the
        // second is returned.
        if (seen++ == index) return b;
    }
    return nullptr;
}

long long ClickMicroseconds(QAbstractButton* header) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // click() runs directly connected slots before it returns, so their work is timed; queued work
    // is not.
    header->click();
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
}

class FirstSoundProbe : public QObject {
  public:
    FirstSoundProbe(QWidget* window, NavigationBar* bar) : QObject(window), bar_(bar) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !started_) {
            // Later paints must not start a second run.
            started_ = true;
            QTimer::singleShot(0, this, [this] { run(); });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    using Clock = std::chrono::steady_clock;

    static long long Since(Clock::time_point start) {
        return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
    }

    // A sound effect made for the window (the module's, known by its class name only).
    bool soundMade() const {
        // Searches the whole tree below the window, which is this probe's parent; an effect owned
        // elsewhere goes unnoticed.
        for (const QObject* child : parent()->findChildren<QObject*>())
            if (qstrcmp(child->metaObject()->className(), "QSoundEffect") == 0) return true;
        return false;
    }

    void run() {
        second_ = bar_ ? GroupHeader(bar_, 1) : nullptr;
        third_ = bar_ ? GroupHeader(bar_, 2) : nullptr;
        if (second_ == nullptr || third_ == nullptr) {
            std::fprintf(stderr, "first-sound-probe: no group headers\n");
            QCoreApplication::exit(1);
            return;
        }
        // Read before the first click, so that the later count shows what the sound loaded.
        before_ = FirstFrameProbe::SharedLibraries();
        clicked_ = Clock::now();
        firstClick_ = ClickMicroseconds(second_);
        // Until the sound is made, a tick each millisecond: the longest gap between ticks is the
        // longest the window was kept busy meanwhile.
        lastTick_ = Clock::now();
        auto* ticks = new QTimer(this);
        ticks->setInterval(1);
        connect(ticks, &QTimer::timeout, this, [this, ticks] {
            // With ticks 1, 2 and 45 ms after the click returned, the longest stall is 43 ms. The
            // click itself is left out, as lastTick_ is set after it.
            longestStall_ = std::max(longestStall_, Since(lastTick_));
            lastTick_ = Clock::now();
            const long long waited = Since(clicked_);
            // The limit is in microseconds, so 10 s. The effect is looked for only on ticks, so
            // the ready time can run late by one gap.
            if (!soundMade() && waited < 10'000'000) return;
            ticks->stop();
            // -1 marks a timeout.
            report(soundMade() ? waited : -1);
        });
        ticks->start();
    }

    void report(long long readyUs) {
        // Counted before the third header is clicked, to leave out anything that click loads.
        const int after = FirstFrameProbe::SharedLibraries();
        const long long next = ClickMicroseconds(third_);
        std::fprintf(stderr,
                     "first-sound-us %lld\nnext-sound-us %lld\nshared-libraries-before %d\n"
                     "shared-libraries-after %d\nsound-ready-us %lld\nlongest-stall-us %lld\n",
                     firstClick_, next, before_, after, readyUs, longestStall_);
        std::fflush(stderr);
        QCoreApplication::exit(0);
    }

    QPointer<QAbstractButton> second_;
    QPointer<QAbstractButton> third_;
    int before_ = 0;
    Clock::time_point clicked_;
    Clock::time_point lastTick_;
    long long firstClick_ = 0;
    long long longestStall_ = 0;
    QPointer<NavigationBar> bar_;
    bool started_ = false;
};

}  // namespace

void WatchFirstSound(QWidget* window, NavigationBar* bar) {
    // Only the variable's presence counts; even an empty value turns the probe on.
    if (std::getenv("QUILLMARK_FIRST_SOUND_PROBE") == nullptr) return;
    window->installEventFilter(new FirstSoundProbe(window, bar));
}

}  // namespace qm::ui
