#include "ui/startup/font_setup.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace qm::ui {

FontSetup::FontSetup() {
    try {
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No second thread: the first font reads the configuration itself, as it always can.
    }
}

FontSetup::~FontSetup() {
    wait();
}

void FontSetup::wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace qm::ui
