#pragma once

#include <thread>

namespace qm::ui {

// Reads the system's font configuration on a second thread while the application object is being
// made. The first text drawn needs it, and on a desktop with the usual configuration files it
// takes about as long as starting Qt itself, so made side by side the window is ready sooner.
// wait() before the first font is used: a font asked for meanwhile would read the configuration
// a second time rather than wait for this one.
class FontSetup {
  public:
    FontSetup();
    ~FontSetup();
    FontSetup(const FontSetup&) = delete;
    FontSetup& operator=(const FontSetup&) = delete;

    void wait();

  private:
    std::thread thread_;
};

}  // namespace qm::ui
