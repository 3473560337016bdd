#pragma once

class QWidget;

namespace qm::ui {

class NavigationBar;

// Measures the first click that plays a sound. With QUILLMARK_FIRST_SOUND_PROBE set in the
// environment, once the window has drawn its first frame the probe clicks the header of the
// second navigation group, which plays the group sound and so loads the sound module on this first
// use, then the header of the third, with the sound ready. It reports on standard error how long
// each click kept the window busy, in microseconds, and the shared libraries loaded before and
// after; then the program ends. bench/compare.sh prints it; one frame is about 16,700.
void WatchFirstSound(QWidget* window, NavigationBar* bar);

}  // namespace qm::ui
