#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "settings/settings_store.h"

class QSettings;

namespace qm {

// The per-user store as an INI file: one group per section. The file holds a social security
// number, so it is kept readable and writable by its owner only. A value stays as the bytes it
// was read as until it is set to another text, so one another program wrote in a single-byte
// code page is not re-encoded by writes of other keys or by storing back the text it shows.
class QtSettingsStore final : public SettingsStore {
  public:
    // The user's file, "Quillmark98.ini" in the user's configuration folder.
    QtSettingsStore();
    // An explicit file (the tests use a temporary one).
    explicit QtSettingsStore(const QString& filePath);
    ~QtSettingsStore() override;

    std::string get(std::string_view app, std::string_view section, std::string_view key,
                    std::string_view defaultValue) const override;
    void set(std::string_view app, std::string_view section, std::string_view key,
             std::string_view value) override;

    QString filePath() const;

    // Why values are not saved (the file is read-only, not a regular file, too large, a dangling
    // link, or could not be written); empty while they are.
    QString problem() const { return problem_; }
    // Told the problem once: by tellProblem(), or at the first value that is not saved.
    void setProblemHandler(std::function<void(const QString&)> handler) {
        problemHandler_ = std::move(handler);
    }
    // Tells a problem found when the file was opened now, rather than at the first value set.
    void tellProblem();

    static QString defaultFilePath();

  private:
    void notSaved(const QString& why);

    QString path_;
    // Null when the file is not read at all (not a regular file, or too large).
    std::unique_ptr<QSettings> settings_;
    // While the file cannot be written, values set in this run are kept here instead.
    std::unique_ptr<MemorySettingsStore> unsaved_;
    QString problem_;
    bool told_ = false;
    std::function<void(const QString&)> problemHandler_;
};

}  // namespace qm
