/*
 * Saves two money amounts as settings text and reads them back, passing each through the same
 * range check so that a bad one becomes zero without affecting the other.
 */
#include "files/year_inputs.h"

#include "settings/settings_keys.h"

namespace qm {

namespace {

Currency Restored(const SettingsStore& store, const SettingKey& key) {
    const auto amount = ParseMoney(store.read(key));
    return amount && YearInputInRange(*amount) ? *amount : Currency{};
}

}  // namespace

// Both ends are included: 0 and 1,000,000,000 pass, one cent more does not.
bool YearInputInRange(Currency amount) {
    return amount >= Currency{} && amount <= kMostYearInput;
}

void StoreYearInputs(SettingsStore& store, const YearInputs& inputs) {
    store.write(keys::kYtdWages, FormatMoneySetting(inputs.ytdWages));
    store.write(keys::kExtraFederal, FormatMoneySetting(inputs.extraFederal));
}

YearInputs RestoreYearInputs(const SettingsStore& store) {
    return {.ytdWages = Restored(store, keys::kYtdWages),
            .extraFederal = Restored(store, keys::kExtraFederal)};
}

}  // namespace qm
