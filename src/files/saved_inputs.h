#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/currency.h"
#include "core/pay_record.h"
#include "settings/settings_store.h"
#include "states/state_options.h"

namespace qm {

// What the worksheet shows besides the record when Calculate stores its inputs.
struct WorksheetEntries {
    std::string hours;         // the hours box as typed
    int stateIndex = 0;        // the state list index
    int exemptionsIndex = 0;   // the exemptions list index
    std::string localPercent;  // the local tax page's percent box as typed
};

// Writes the eleven inputs of the last calculation, one key after another.
void StoreInputs(SettingsStore& store, const PayRecord& rec, const WorksheetEntries& entries);

// The stored inputs as the worksheet restores them. Box texts come back as stored ("0" when
// absent); a number that is absent or unreadable comes back empty, so its target keeps its value.
struct RestoredInputs {
    std::string income;
    std::string rate401k;
    std::string preTax;
    std::string preFica;
    std::string hours;
    std::optional<int> stateIndex;
    std::optional<int> exemptionsIndex;
    std::optional<std::int16_t> payFrequency;
    std::optional<std::int16_t> filingStatus;
    std::optional<double> localPercent;  // the percent as typed, before the percent rule
    std::optional<std::int16_t> stateSpecialValue;
};

RestoredInputs RestoreInputs(const SettingsStore& store);

// The state options stored by the state options screen's Accept (section "StateInfo"), as they
// are restored. A value that is absent, cannot be read, or lies outside what the screen can set
// counts as missing and comes back as its default (0): the ranges are those of the state options
// (kLastStateDependents and the others, states/state_options.h), and the amount one the amount box
// can read.
struct RestoredStateInfo {
    std::int16_t dependents = 0;
    std::int16_t percent = 0;
    std::int16_t table = 0;
    std::int16_t rate = 0;
    std::int16_t specialValue = 0;
    Currency additional{};
};

RestoredStateInfo RestoreStateInfo(const SettingsStore& store);

}  // namespace qm
