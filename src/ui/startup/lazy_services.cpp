#include "ui/startup/lazy_services.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFont>
#include <QJsonObject>
#include <QMessageBox>
#include <QPluginLoader>
#include <QPointer>
#include <QStringList>
#include <QThread>
#include <QThreadPool>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <mutex>

#include "ui/startup/data_dir.h"

namespace qm::ui {

namespace {

// The module is loaded on a worker thread for the first sound, on the window's thread for the
// rest: one at a time.
std::mutex extrasMutex;
// Set once loading has been tried, whether or not it worked.
std::atomic<bool> extrasTried{false};

struct Extras {
    QString path;               // empty: the one the data folder rule finds
    ExtrasInterface* module{};  // null when it could not be loaded
    QString problem;            // why not
};

Extras& ExtrasState() {
    static Extras extras;
    return extras;
}

// Loads the module, once; the caller holds extrasMutex.
void LoadExtras(Extras& extras) {
    if (extrasTried) return;
    if (extras.path.isEmpty()) extras.path = ExtrasModule();
    static QPluginLoader loader;
    loader.setFileName(extras.path);
    // The plug-in's id is read from its file without running any of its code: a module built for
    // another version of the interface is refused before it is loaded.
    const QString iid = loader.metaData().value(QStringLiteral("IID")).toString();
    if (!iid.isEmpty() && iid != QLatin1String(QUILLMARK_EXTRAS_IID)) {
        extras.problem = QCoreApplication::translate("Extras", "%1 is built for %2, not %3")
                             .arg(extras.path, iid, QStringLiteral(QUILLMARK_EXTRAS_IID));
    } else if (QObject* root = loader.instance()) {
        extras.module = qobject_cast<ExtrasInterface*>(root);
        if (extras.module == nullptr) {
            extras.problem = QCoreApplication::translate("Extras", "%1 does not provide %2")
                                 .arg(extras.path, QStringLiteral(QUILLMARK_EXTRAS_IID));
        } else if (QCoreApplication* app = QCoreApplication::instance();
                   app != nullptr && root->thread() != app->thread()) {
            // Made on the worker thread that loaded it for the first sound: it belongs to the
            // window's thread, which uses it.
            root->moveToThread(app->thread());
        }
    } else {
        extras.problem = loader.errorString();
    }
    extrasTried = true;
}

// The module's interface, loading it if needed; null when it cannot be loaded.
ExtrasInterface* Module() {
    const std::lock_guard lock(extrasMutex);
    Extras& extras = ExtrasState();
    LoadExtras(extras);
    return extras.module;
}

// Why the module could not be loaded.
QString Problem() {
    const std::lock_guard lock(extrasMutex);
    return ExtrasState().problem;
}

}  // namespace

void UseExtrasModule(const QString& path) {
    const std::lock_guard lock(extrasMutex);
    if (!extrasTried) ExtrasState().path = path;
}

void AfterExtrasLoaded(QObject* context, std::function<void()> then) {
    if (extrasTried) {
        then();
        return;
    }
    // The global pool's threads are waited for when the application ends.
    QThreadPool::globalInstance()->start([guard = QPointer<QObject>(context), then] {
        Module();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, then] {
                if (guard) then();
            },
            Qt::QueuedConnection);
    });
}

QObject* CreateSound(QObject* parent, const QString& path) {
    ExtrasInterface* module = Module();
    return module != nullptr ? module->createSound(parent, path) : nullptr;
}

void PlaySound(QObject* sound) {
    if (sound == nullptr) return;
    if (ExtrasInterface* module = Module()) module->playSound(sound);
}

bool SoundsLoading(const QObject* root) {
    // No module, no sound.
    if (!extrasTried) return false;
    const ExtrasInterface* module = Module();
    if (module == nullptr) return false;
    const QList<QObject*> owned = root->findChildren<QObject*>();
    return std::any_of(owned.cbegin(), owned.cend(),
                       [module](const QObject* object) { return module->soundLoading(object); });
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
    ExtrasInterface* module = Module();
    if (module == nullptr) {
        QMessageBox::warning(parent, QStringLiteral("Quillmark"),
                             PrintProblem(PrintOutcome::kUnavailable, Problem(), {}));
        return;
    }
    module->printText(parent, text, selection, font, tabStopDistance);
}

PrintOutcome PrintPicture(QWidget* parent, const QString& title, const PrinterChooser& choose,
                          const PageDrawer& draw, QString& where) {
    ExtrasInterface* module = Module();
    if (module == nullptr) {
        where = Problem();
        return PrintOutcome::kUnavailable;
    }
    return module->printPicture(parent, title, choose, draw, where);
}

QWidget* CreatePieChart(QWidget* parent, const QStringList& labels, const QList<double>& values,
                        const QList<QColor>& colours, const QColor& textColour,
                        const QFont& legendFont) {
    ExtrasInterface* module = Module();
    return module != nullptr
               ? module->createPieChart(parent, labels, values, colours, textColour, legendFont)
               : nullptr;
}

QWidget* CreateLineChart(QWidget* parent, const QStringList& names,
                         const QList<QList<double>>& series, const QList<QColor>& colours,
                         const QColor& textColour, const QFont& font, const QString& xTitle) {
    ExtrasInterface* module = Module();
    return module != nullptr
               ? module->createLineChart(parent, names, series, colours, textColour, font, xTitle)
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
