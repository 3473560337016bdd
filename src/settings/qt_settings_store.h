#pragma once

#include <QString>
#include <memory>

#include "settings/settings_store.h"

class QSettings;

namespace qm {

// The per-user store as an INI file: one group per section. The file holds a social security
// number, so it is kept readable and writable by its owner only.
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

    static QString defaultFilePath();

  private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace qm
