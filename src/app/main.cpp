#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>

#include "core/pay_record.h"
#include "settings/qt_settings_store.h"
#include "ui/shell/main_window.h"
#include "ui/shell/session.h"
#include "ui/startup/app_icon.h"
#include "ui/startup/data_dir.h"
#include "ui/startup/font_setup.h"
#include "ui/startup/lazy_services.h"
#include "ui/startup/program_style.h"
#include "ui/widgets/controls.h"

// Only the benchmarks' build of the program (bench/, quillmark-probed) measures its own start.
#ifdef QUILLMARK_PROBES
#include "ui/probes/first_frame_probe.h"
#include "ui/probes/first_sound_probe.h"
#endif

int main(int argc, char* argv[]) {
    qm::ui::FontSetup fonts;
    QApplication app(argc, argv);
    // The style's pictures are read when first drawn, so the first frame reads only those it shows;
    // its focus ring shows on the screens' greys.
    QApplication::setStyle(new qm::ui::ProgramStyle(QApplication::style()->name()));
    QApplication::setApplicationName(QStringLiteral("Quillmark"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLMARK_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.quillmark.Quillmark"));
    if (const QIcon icon = qm::ui::AppIcon(qm::ui::DataDir() + QStringLiteral("/quillmark.png"));
        !icon.isNull())
        QApplication::setWindowIcon(icon);

    qm::PayRecord record;
    qm::QtSettingsStore settings;
    // Told once: as soon as the window shows when the file cannot be used at all, otherwise at
    // the first value that cannot be saved.
    settings.setProblemHandler([](const QString& text) {
        QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Quillmark"), text);
    });
    qm::ui::Session session(record, settings);
    session.resourceDir = qm::ui::DataDir();
    fonts.wait();
    // One font throughout, the screens' own: title bars, status bar and dialogs included.
    QApplication::setFont(qm::ui::ScreenFont(8.25));
    qm::ui::MainWindow window(session);
#ifdef QUILLMARK_PROBES
    qm::ui::FirstFrameProbe::watch(&window);
    qm::ui::WatchFirstSound(&window, window.navigationBar());
#endif
    window.show();
    QTimer::singleShot(0, &window, [&settings] { settings.tellProblem(); });
    const int code = app.exec();
    qm::ui::SettleSounds(&window);
    return code;
}
