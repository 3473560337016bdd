#pragma once

#include "settings/settings_store.h"
#include "states/state_framework.h"

namespace qm {

// The conformity answers as the state options screen stored them, for the next calculation.
inline StateConformity ReadStateConformity(const SettingsStore& store) {
    return StateConformity{
        .deduct401k = ConformityAnswerIsYes(store.read(keys::kConformity401k)),
        .deductPreTax = ConformityAnswerIsYes(store.read(keys::kConformityPreTax))};
}

}  // namespace qm
