#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "calc/pipeline.h"
#include "core/pay_record.h"
#include "settings/settings_store.h"

class QFileDialog;
class QWidget;

namespace qm::ui {

// A file dialog made ready to save under filter ("PDF (*.pdf)"): a name typed without the
// filter's extension gets it before the dialog asks whether to replace a file of that name.
void PrepareSaveDialog(QFileDialog& dialog, const QString& filter);

// What the screens of one run share: the pay record, the settings store, the local tax entries
// (which outlive the worksheets), the resource folder and the few platform services a test
// replaces. It hands out no screens: a screen gets what it reads passed in, and asks for changes
// to another screen by a signal that whoever opens both connects.
class Session : public QObject {
    Q_OBJECT
  public:
    Session(PayRecord& record, SettingsStore& settings, QObject* parent = nullptr);

    PayRecord& record() { return record_; }
    SettingsStore& settings() { return settings_; }

    // The local tax entries of the run (percent box and wage-base boxes): restored by the
    // worksheet's load, shown and changed by the local tax dialog, read by Calculate.
    LocalTaxEntries localTax;
    // Replaces the percent entry and says so (localTaxChanged), for whatever shows it.
    void setLocalTaxPercent(const std::string& percent);

    // The folder of the sounds, help pages and icon (ui/data_dir.h finds it; tests set their own).
    QString resourceDir;

    // Platform dialogs, replaceable because native dialogs cannot be driven in a test.
    // The chooser returns the chosen path, or an empty text when the user cancels.
    using PathChooser =
        std::function<QString(QWidget* parent, const QString& title, const QString& filter)>;
    PathChooser chooseOpenPath;
    PathChooser chooseSavePath;
    std::function<void(QWidget* parent, const QString& title, const QString& text)> tellUser;
    // A password box: the typed passphrase, or nothing when the user cancels.
    std::function<std::optional<QString>(QWidget* parent, const QString& title,
                                         const QString& label)>
        askPassphrase;

  signals:
    // The local tax entries were replaced from elsewhere than the dialog's own boxes.
    void localTaxChanged();

  private:
    PayRecord& record_;
    SettingsStore& settings_;
};

}  // namespace qm::ui
