#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/currency.h"
#include "core/pay_record.h"
#include "core/step.h"
#include "settings/settings_store.h"

namespace qm {

// What a state procedure works with: the record, the store that holds the conformity answers,
// and the calculation's own values as the state step sees them.
struct StateContext {
    StateContext(PayRecord& r, const SettingsStore& s, StepLog& l) : rec(r), settings(s), log(l) {}

    PayRecord& rec;
    const SettingsStore& settings;
    StepLog& log;
    // The number chosen in the worksheet's exemption list.
    std::int16_t exemptionCount = 0;
    // Frequency code 0-3 and periods per year. A bonus runs with the regular frequency of the
    // last calculation (weekly, 52, when there was none), so every per-frequency constant and
    // every annualising step has a value; procedures read these, never PayFrequency.
    std::int16_t frequency = kWeekly;
    std::int16_t periodsPerYear = 52;
    // Federal status 0 (married) or 1 (single); any other stored value counts as 0.
    std::int16_t filingStatus = 0;
    // Work amount: the state taxable wages of this calculation.
    Currency stateTaxableWages;
};

using StateProcedure = void (*)(StateContext&);

struct StateEntry {
    std::string_view caption;
    StateProcedure procedure;  // null for "No State"
    bool opensOptions;         // choosing it on the worksheet opens the state options screen
};

inline constexpr int kStateCount = 42;  // "No State" and 41 jurisdictions

// The state list in its order: the index is the state code.
const std::array<StateEntry, kStateCount>& StateList();

// The code of a caption written exactly as listed, or nothing.
std::optional<std::int16_t> StateCodeOf(std::string_view caption);

// Sets the conformity deductions from the "StateInfo" settings "sta401" and "staPreTax".
void StateBase(StateContext& ctx);

// State gross: GrossPay less the conformity deductions.
Currency StateGross(const StateContext& ctx);

// The end every procedure shares: add the additional amount, then a negative result becomes 0.
void CommonEnd(StateContext& ctx, Currency computedTax);

// The state step of a calculation: runs the procedure of the chosen code and gives back the
// state taxable wages it worked out (0 when none).
Currency RunStateStep(PayRecord& rec, int stateCode, std::int16_t exemptionCount,
                      const SettingsStore& settings, StepLog& log);

}  // namespace qm
