// The desktop baseline: an empty Qt 6 main window of the program's size, built like the program,
// measured by the same first-frame probe.
#include <QApplication>
#include <QMainWindow>

#include "ui/probes/first_frame_probe.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(579, 361);
    qm::ui::FirstFrameProbe::watch(&window);
    window.show();
    return app.exec();
}
