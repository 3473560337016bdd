/*
 * Keeps texts in a map under application, section and key; get copies out what set last stored.
 */
#include "settings/settings_store.h"

namespace qm {

std::string MemorySettingsStore::get(std::string_view app, std::string_view section,
                                     std::string_view key, std::string_view defaultValue) const {
    // Saves copying the three views into an Address while nothing is stored.
    if (values_.empty()) return std::string(defaultValue);
    const auto it = values_.find(Address{app, section, key});
    return it == values_.end() ? std::string(defaultValue) : it->second;
}

void MemorySettingsStore::set(std::string_view app, std::string_view section, std::string_view key,
                              std::string_view value) {
    // Replaces an earlier text at the same address; emplace would keep it.
    values_.insert_or_assign(Address{app, section, key}, std::string(value));
}

}  // namespace qm
