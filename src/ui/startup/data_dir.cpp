#include "ui/startup/data_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// The data folder relative to the folder of the installed executables; the build passes the one
// its install rules use.
#ifndef QUILLMARK_DATA_FROM_BIN
#define QUILLMARK_DATA_FROM_BIN "../share/quillmark"
#endif

// The module's file name and its folder relative to the folder of the installed executables; the
// build passes those of its own target and install rules.
#ifndef QUILLMARK_EXTRAS_FILE
#define QUILLMARK_EXTRAS_FILE "libquillmark_extras.so"
#endif
#ifndef QUILLMARK_EXTRAS_FROM_BIN
#define QUILLMARK_EXTRAS_FROM_BIN "../libexec/quillmark"
#endif

namespace qm::ui {

namespace {

// A folder holds the program's data when it holds the help contents page.
bool HoldsData(const QString& dir) {
    return QFileInfo::exists(dir + QStringLiteral("/help/index.html"));
}

}  // namespace

QString DataDirFor(const QString& executableDir) {
    if (HoldsData(executableDir)) return executableDir;
    const QString installed =
        QDir::cleanPath(executableDir + QStringLiteral("/" QUILLMARK_DATA_FROM_BIN));
    if (HoldsData(installed)) return installed;
    for (const QString& dir :
         QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("quillmark"),
                                   QStandardPaths::LocateDirectory))
        if (HoldsData(dir)) return dir;
    return installed;
}

QString DataDir() {
    return DataDirFor(QCoreApplication::applicationDirPath());
}

QString ExtrasModuleFor(const QString& executableDir) {
    const QString file = QStringLiteral("/" QUILLMARK_EXTRAS_FILE);
    if (QFileInfo::exists(executableDir + file)) return executableDir + file;
    return QDir::cleanPath(executableDir + QStringLiteral("/" QUILLMARK_EXTRAS_FROM_BIN) + file);
}

QString ExtrasModule() {
    return ExtrasModuleFor(QCoreApplication::applicationDirPath());
}

}  // namespace qm::ui
