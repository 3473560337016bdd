#pragma once

// Start-up measurement: with QUILLMARK_FIRST_FRAME_PROBE set in the environment, the first frame
// of the window reports how long since the nanosecond wall-clock time the variable holds, the
// shared libraries then loaded and the resident memory, on standard error; then the program
// ends at once, so a profile of the run (callgrind) ends at the first frame too, without the
// teardown. bench/compare.sh sets it for the program and for an empty window built the same way.
// Header-only so the empty window of bench/ uses the very same probe without the program.

#include <QEvent>
#include <QFile>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace qm::ui {

class FirstFrameProbe : public QObject {
  public:
    static void watch(QWidget* window) {
        const char* start = std::getenv("QUILLMARK_FIRST_FRAME_PROBE");
        if (start == nullptr) return;
        window->installEventFilter(new FirstFrameProbe(window, std::atoll(start)));
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            // Once the paint that is being delivered is done.
            QTimer::singleShot(0, this, [this] { report(); });
        }
        return QObject::eventFilter(watched, event);
    }

  public:
    // The shared objects mapped into the process now.
    static int SharedLibraries() {
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly)) return -1;
        QSet<QByteArray> files;
        for (const QByteArray& line : maps.readAll().split('\n')) {
            const qsizetype at = line.indexOf('/');
            if (at >= 0 && line.contains(".so")) files.insert(line.mid(at));
        }
        return static_cast<int>(files.size());
    }

  private:
    FirstFrameProbe(QObject* parent, long long startNs) : QObject(parent), startNs_(startNs) {}

    void report() {
        using namespace std::chrono;
        const long long now =
            duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
        std::fprintf(stderr, "first-frame-us %lld\nshared-libraries %d\nrss-kib %ld\n",
                     (now - startNs_) / 1000, SharedLibraries(), ResidentKib());
        std::fflush(stderr);
        std::_Exit(0);
    }

    static long ResidentKib() {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly)) return -1;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ')[0].toLong();
        return -1;
    }

    long long startNs_;
    bool reported_ = false;
};

}  // namespace qm::ui
