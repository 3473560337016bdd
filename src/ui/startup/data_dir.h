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

// The module loaded on first use (sounds, printing, the charts; see lazy_services.h), by the same
// rule: beside the executable in the build folder; installed, in <prefix>/libexec/quillmark,
// found from the executable's own prefix. It is the program's own helper, never looked for in
// the system's folders: a module of another installation is not loaded. When neither place holds
// it, the installed place is returned, and loading it says that the file is missing.
QString ExtrasModule();

// The same look-up for an executable in `executableDir`.
QString ExtrasModuleFor(const QString& executableDir);

}  // namespace qm::ui
