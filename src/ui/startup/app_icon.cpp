/*
 * Checks that the image file exists before handing it to FileIcon.
 */
#include "ui/startup/app_icon.h"

#include <QFile>

#include "ui/startup/icon_engines.h"

namespace qm::ui {

QIcon AppIcon(const QString& file) {
    if (!QFile::exists(file)) return {};
    return FileIcon(file);
}

}  // namespace qm::ui
