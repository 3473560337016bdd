/*
 * Times two button clicks, one after the other, and prints the results. An event filter on the
 * window waits for the first paint, then a zero timer starts the measurement from the event loop.
 * Libraries are counted on both sides of the first click only, so what that click loads shows as
 * the difference. The run ends the program either way: exit code 0 after a report, 1 when a header
 * is missing.
 */
#include "ui/first_sound_probe.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "ui/first_frame_probe.h"
#include "ui/navigation_bar.h"

namespace qm::ui {

namespace {

// The header button of a group: the bar's buttons that are not its items, in group order.
QAbstractButton* GroupHeader(NavigationBar* bar, int index) {
    // index counts from 0 over the headers alone: with header, item, item, header, index 1 gives
    // the last of the four.
    int seen = 0;
    for (QAbstractButton* b : bar->findChildren<QAbstractButton*>()) {
        if (qobject_cast<NavigationItem*>(b) != nullptr) continue;
        if (seen++ == index) return b;
    }
    return nullptr;
}

long long ClickMicroseconds(QAbstractButton* header) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // click() runs the directly connected slots before it returns, so their work is part of the
    // time.
    header->click();
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
}

class FirstSoundProbe : public QObject {
  public:
    FirstSoundProbe(QWidget* window, NavigationBar* bar) : QObject(window), bar_(bar) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !started_) {
            started_ = true;
            // The filter sees the paint event before the window does; the timer puts the clicks
            // off until that paint has been handled.
            QTimer::singleShot(0, this, [this] { run(); });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void run() {
        QAbstractButton* second = bar_ ? GroupHeader(bar_, 1) : nullptr;
        QAbstractButton* third = bar_ ? GroupHeader(bar_, 2) : nullptr;
        if (second == nullptr || third == nullptr) {
            std::fprintf(stderr, "first-sound-probe: no group headers\n");
            QCoreApplication::exit(1);
            return;
        }
        const int before = FirstFrameProbe::SharedLibraries();
        const long long first = ClickMicroseconds(second);
        const int after = FirstFrameProbe::SharedLibraries();
        const long long next = ClickMicroseconds(third);
        std::fprintf(stderr,
                     "first-sound-us %lld\nnext-sound-us %lld\nshared-libraries-before %d\n"
                     "shared-libraries-after %d\n",
                     first, next, before, after);
        std::fflush(stderr);
        QCoreApplication::exit(0);
    }

    // Turns null if the bar is destroyed before the timer fires; run() then reports missing
    // headers.
    QPointer<NavigationBar> bar_;
    bool started_ = false;
};

}  // namespace

void WatchFirstSound(QWidget* window, NavigationBar* bar) {
    if (std::getenv("QUILLMARK_FIRST_SOUND_PROBE") == nullptr) return;
    window->installEventFilter(new FirstSoundProbe(window, bar));
}

}  // namespace qm::ui
