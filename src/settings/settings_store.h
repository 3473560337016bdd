#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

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

    // The program's own values, all under one application key.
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
