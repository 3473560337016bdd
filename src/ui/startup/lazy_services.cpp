#include "ui/startup/lazy_services.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFont>
#include <QLibrary>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QThread>
#include <QThreadPool>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <mutex>

namespace qm::ui {

namespace {

// The module is loaded on a worker thread for the first sound, on the window's thread for the
// rest: one at a time.
std::mutex extrasMutex;
// Set once loading has been tried, whether or not it worked.
std::atomic<bool> extrasTried{false};

// The module beside the program (build folder), in its library folder once installed, or where
// the build put it (the tests, which run from their own folders).
QLibrary& Extras() {
    static QLibrary library;
    const std::lock_guard lock(extrasMutex);
    if (library.isLoaded()) return library;
    const QString dir = QCoreApplication::applicationDirPath();
    const QString installed = QStringLiteral(QUILLMARK_EXTRAS_INSTALLED);
    const QStringList candidates{
        dir + QStringLiteral("/libquillmark_extras.so"),
        installed.startsWith('/') ? installed : dir + QStringLiteral("/../") + installed,
        QStringLiteral(QUILLMARK_EXTRAS_BUILT),
    };
    for (const QString& path : candidates) {
        library.setFileName(path);
        if (library.load()) break;
    }
    extrasTried = true;
    return library;
}

template <typename Function>
Function Resolve(const char* name) {
    return reinterpret_cast<Function>(Extras().resolve(name));
}

}  // namespace

void AfterExtrasLoaded(QObject* context, std::function<void()> then) {
    if (extrasTried) {
        then();
        return;
    }
    // The global pool's threads are waited for when the application ends.
    QThreadPool::globalInstance()->start([guard = QPointer<QObject>(context), then] {
        Extras();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, then] {
                if (guard) then();
            },
            Qt::QueuedConnection);
    });
}

QObject* CreateSound(QObject* parent, const QString& path) {
    using Create = QObject* (*)(QObject*, const QString&);
    const auto create = Resolve<Create>("QuillmarkCreateSound");
    return create != nullptr ? create(parent, path) : nullptr;
}

void PlaySound(QObject* sound) {
    using Play = void (*)(QObject*);
    if (sound == nullptr) return;
    if (const auto play = Resolve<Play>("QuillmarkPlaySound")) play(sound);
}

bool SoundsLoading(const QObject* root) {
    // No module, no sound.
    if (!extrasTried) return false;
    using Loading = bool (*)(const QObject*);
    const auto loading = Resolve<Loading>("QuillmarkSoundLoading");
    if (loading == nullptr) return false;
    const QList<QObject*> owned = root->findChildren<QObject*>();
    return std::any_of(owned.cbegin(), owned.cend(), loading);
}

void SettleSounds(const QObject* root) {
    QElapsedTimer waited;
    waited.start();
    while (SoundsLoading(root) && !waited.hasExpired(3000)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

void PrintText(QWidget* parent, const QString& text, const QString& selection, const QFont& font,
               qreal tabStopDistance) {
    using Print = void (*)(QWidget*, const QString&, const QString&, const QFont&, qreal);
    const auto print = Resolve<Print>("QuillmarkPrintText");
    if (print == nullptr) {
        QMessageBox::warning(parent, QStringLiteral("Quillmark"),
                             QCoreApplication::translate("Print", "Printing is not available: %1")
                                 .arg(Extras().errorString()));
        return;
    }
    print(parent, text, selection, font, tabStopDistance);
}

PrintOutcome PrintPicture(QWidget* parent, const QString& title, const PrinterChooser& choose,
                          const std::function<bool(QPagedPaintDevice&)>& draw, QString& where) {
    using Print = int (*)(QWidget*, const QString&, const PrinterChooser&,
                          const std::function<bool(QPagedPaintDevice&)>&, QString*);
    const auto print = Resolve<Print>("QuillmarkPrintPicture");
    if (print == nullptr) {
        where = Extras().errorString();
        return PrintOutcome::kUnavailable;
    }
    switch (print(parent, title, choose, draw, &where)) {
        case 0:
            return PrintOutcome::kPrinted;
        case 1:
            return PrintOutcome::kCancelled;
        default:
            return PrintOutcome::kFailed;
    }
}

QWidget* CreatePieChart(QWidget* parent, const QStringList& labels, const QList<double>& values,
                        const QList<QColor>& colours, const QColor& textColour,
                        const QFont& legendFont) {
    using Create = QWidget* (*)(QWidget*, const QStringList&, const QList<double>&,
                                const QList<QColor>&, const QColor&, const QFont&);
    const auto create = Resolve<Create>("QuillmarkPieChart");
    return create != nullptr ? create(parent, labels, values, colours, textColour, legendFont)
                             : nullptr;
}

QWidget* CreateLineChart(QWidget* parent, const QStringList& names,
                         const QList<QList<double>>& series, const QList<QColor>& colours,
                         const QColor& textColour, const QFont& font, const QString& xTitle) {
    using Create = QWidget* (*)(QWidget*, const QStringList&, const QList<QList<double>>&,
                                const QList<QColor>&, const QColor&, const QFont&, const QString&);
    const auto create = Resolve<Create>("QuillmarkLineChart");
    return create != nullptr ? create(parent, names, series, colours, textColour, font, xTitle)
                             : nullptr;
}

QString PrintProblem(PrintOutcome outcome, const QString& where, const QString& failed) {
    switch (outcome) {
        case PrintOutcome::kPrinted:
        case PrintOutcome::kCancelled:
            break;
        case PrintOutcome::kFailed:
            return failed.arg(where);
        case PrintOutcome::kUnavailable:
            return QCoreApplication::translate("Printing", "Printing is not available: %1")
                .arg(where);
    }
    return {};
}

}  // namespace qm::ui
