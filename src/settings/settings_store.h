#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "settings/settings_keys.h"

namespace qm {

// The per-user store of texts, addressed by application key, section and key. Reading names a
// default returned when the value does not exist; writing takes effect at once.
class SettingsStore {
  public:
    static constexpr std::string_view kAppKey = "Quillmark98";

    virtual ~SettingsStore() = default;
    virtual std::string get(std::string_view app, std::string_view section, std::string_view key,
                            std::string_view defaultValue) const = 0;
    virtual void set(std::string_view app, std::string_view section, std::string_view key,
                     std::string_view value) = 0;

    // The program's own values, all under one application key, addressed by their declaration
    // (settings/settings_keys.h). A read gives the key's declared default when the value does not
    // exist; the second form names another fallback, to tell an absent value from a stored one.
    std::string read(const SettingKey& key) const {
        return get(kAppKey, key.section, key.key, key.defaultValue);
    }
    std::string read(const SettingKey& key, std::string_view fallback) const {
        return get(kAppKey, key.section, key.key, fallback);
    }
    void write(const SettingKey& key, std::string_view value) {
        set(kAppKey, key.section, key.key, value);
    }

    // By section and key text: for code that has not moved to the declarations yet.
    std::string read(std::string_view section, std::string_view key,
                     std::string_view defaultValue) const {
        return get(kAppKey, section, key, defaultValue);
    }
    void write(std::string_view section, std::string_view key, std::string_view value) {
        set(kAppKey, section, key, value);
    }
};

// A store that lives only as long as the process: the command-line tool and the tests.
class MemorySettingsStore final : public SettingsStore {
  public:
    std::string get(std::string_view app, std::string_view section, std::string_view key,
                    std::string_view defaultValue) const override;
    void set(std::string_view app, std::string_view section, std::string_view key,
             std::string_view value) override;

  private:
    using Address = std::tuple<std::string, std::string, std::string>;
    std::map<Address, std::string, std::less<>> values_;
};

}  // namespace qm
