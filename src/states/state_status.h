#pragma once

#include <cstdint>

namespace qm {

// The state status options of the state options screen; the chosen index is the pay record's
// StateTable. Each state offers some of them and names its own tables after them.
enum class StateStatus : std::int16_t {
    Single = 0,
    SingleFullExemption = 1,      // "Single, claiming full personal exemption(S)"
    SingleClaimingNone = 2,       // "Single, claiming none (O)"
    MarriedBothSpouses = 3,       // "Married, claiming for both spouses (M)"
    MarriedYourselfOnly = 4,      // "Married, claiming for yourself only (S)"
    MarriedClaimingNone = 5,      // "Married, claiming none (O)"
    MarriedFilingSeparately = 6,  // "Married Filing Separately"
    SpouseNotEmployed = 7,        // "Married. Spouse NOT employed"
    SpouseEmployed = 8,           // "Married. Spouse IS employed."
    HeadOfHousehold = 9,          // "Head of Family (Household)"; Michigan's
                                  // "Claimed as Dependent by Another"
};

// How many status options there are (Single .. HeadOfHousehold).
inline constexpr int kStateStatusCount = 10;

constexpr std::int16_t CodeOf(StateStatus status) {
    return static_cast<std::int16_t>(status);
}

// Whether a stored StateTable is this status.
constexpr bool IsStatus(std::int16_t stateTable, StateStatus status) {
    return stateTable == CodeOf(status);
}

}  // namespace qm
