#pragma once

#include <QString>

namespace qm::ui {

// The folder of the sounds, help pages and icon. Run from the build folder, they lie beside the
// executable; installed, they lie in <prefix>/share/quillmark, found from the executable's own
// prefix first (so a copy unpacked anywhere finds its own data) and then in the system's data
// folders. When none holds them, the installed place is returned: the program then runs without
// sounds and help, as it does when a file is missing.
QString DataDir();

// The same look-up for an executable in `executableDir`.
QString DataDirFor(const QString& executableDir);

}  // namespace qm::ui
