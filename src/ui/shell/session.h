#pragma once

#include <QObject>
#include <QPointer>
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

class LocalTaxRaiseDialog;
class RaiseTarget;

// What the screens of one run share: the pay record, the settings store, the local tax entries
// and their dialog (which outlive the worksheets), and the few platform services a test replaces.
class Session : public QObject {
    Q_OBJECT
  public:
    Session(PayRecord& record, SettingsStore& settings, QObject* parent = nullptr);
    ~Session() override;

    PayRecord& record() { return record_; }
    SettingsStore& settings() { return settings_; }

    // The local tax entries of the run (percent box and wage-base boxes): restored by the
    // worksheet's load, shown and changed by the local tax dialog, read by Calculate.
    LocalTaxEntries localTax;
    // Replaces the percent entry and tells the dialog, which shows it.
    void setLocalTaxPercent(const std::string& percent);

    // The local tax and raise dialog, created when first shown.
    LocalTaxRaiseDialog* localTaxDialog();
    // Show the dialog at its local tax page, or at its raise page.
    void showLocalTaxPage();
    void showRaisePage();

    // The worksheet the raise dialog changes, seen only as the narrow part it uses: the open
    // one, or one the main window opens. Whoever shows the worksheet sets it; the dialog asks
    // it each time, because the worksheet may close and another open while the dialog stays.
    std::function<RaiseTarget*()> raiseTarget;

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
    void localTaxChanged();

  private:
    PayRecord& record_;
    SettingsStore& settings_;
    QPointer<LocalTaxRaiseDialog> localTaxDialog_;
};

}  // namespace qm::ui
