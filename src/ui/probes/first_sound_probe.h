#pragma once

class QWidget;

namespace qm::ui {

class NavigationBar;

// Measures the first click that plays a sound. With QUILLMARK_FIRST_SOUND_PROBE set in the
// environment, once the window has drawn its first frame the probe clicks the header of the
// second navigation group, which plays the group sound and so loads the sound module on this first
// use, then, once the sound is made, the header of the third. It reports on standard error, in
// microseconds: how long each click kept the window busy, how long after the first click the
// sound was made (-1 if never), and the longest the window was busy in between; and the shared
// libraries loaded before and after; then the program ends. bench/compare.sh prints it; one frame
// is about 16,700.
void WatchFirstSound(QWidget* window, NavigationBar* bar);

}  // namespace qm::ui
