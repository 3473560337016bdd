#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "states/state_framework.h"
#include "states/state_procedures.h"
#include "states/state_status.h"

namespace qm {

// The rate schedules a state may ask for, "Rate A" to "Rate E"; the index is the record's
// StateRate.
enum class RateSchedule : std::int16_t { A = 0, B = 1, C = 2, D = 3, E = 4 };
inline constexpr int kRateScheduleCount = 5;

// What the state options can hold, whatever the state: a state offers some values, but the two
// lists also take a number typed into them (two digits for the dependents, three for the second
// list), and a status or rate schedule kept from another state stays in place. The restore of the
// stored options and the command line take exactly these ranges; the screen takes its typing
// limits from them.
inline constexpr int kLastStateDependents = 99;
inline constexpr int kLastStatePercent = 999;
inline constexpr int kLastStateTable = kStateStatusCount - 1;
inline constexpr int kLastStateRate = kRateScheduleCount - 1;
inline constexpr int kLastStateSpecialValue = 999;

// Some of the options of one kind (state statuses or rate schedules), by their code.
template <typename Option, int Count>
class OptionSet {
    static_assert(Count <= 16, "the set holds 16 options at most");

  public:
    constexpr OptionSet() = default;
    constexpr OptionSet(std::initializer_list<Option> options) {
        for (const Option option : options)
            bits_ = static_cast<std::uint16_t>(bits_ | (1U << static_cast<unsigned>(option)));
    }
    // Whether the set holds the option of this code; a code that is no option is never held.
    constexpr bool contains(int code) const {
        return code >= 0 && code < Count && (bits_ >> code) & 1U;
    }
    constexpr bool contains(Option option) const { return contains(static_cast<int>(option)); }
    constexpr bool empty() const { return bits_ == 0; }

  private:
    std::uint16_t bits_ = 0;
};

using StatusSet = OptionSet<StateStatus, kStateStatusCount>;
using RateSet = OptionSet<RateSchedule, kRateScheduleCount>;

// The second number a state asks for (a withholding percentage, estimated deductions, extra
// exemptions, a county rate, special exemptions): the values offered, in order, and the one
// offered first.
struct StateNumberChoice {
    std::string_view source;  // what the numbers are, for the state they belong to
    std::span<const std::int16_t> values;
    std::int16_t initial = 0;
    // Choosing a value sets the record's StateSpecialValue at once and keeps it for the next start
    // (the county rate, the special exemptions), rather than waiting for the options to be applied.
    bool setsSpecialValue = false;

    constexpr bool offers(std::int16_t value) const {
        for (const std::int16_t v : values)
            if (v == value) return true;
        return false;
    }
    // The value offered first when the options open: for a choice that sets the value in use, that
    // value where it is offered; otherwise the initial one.
    constexpr std::int16_t startsOn(std::int16_t specialValueInUse) const {
        return setsSpecialValue && offers(specialValueInUse) ? specialValueInUse : initial;
    }
};

// Which of the state options a state's withholding asks for. A state without a row asks for its
// dependents only.
struct StateOptionRules {
    StateProcedure state = nullptr;
    bool dependents = true;  // the number of state dependents counts
    StatusSet statuses{};    // the state statuses offered
    RateSet rates{};         // the rate schedules offered; none: the rate is not the state's
    std::optional<StateNumberChoice> number{};
    // A status that brings its yearly personal exemption into the additional amount (which then
    // carries that exemption, not an additional amount); no amount: the filer enters their part.
    std::span<const StatusExemption> (*exemptionByStatus)() = nullptr;
};

// Every row, in state list order, and the row of a state code or procedure (null when it has
// none).
std::span<const StateOptionRules> StateOptionTable();
const StateOptionRules* StateOptionRulesOf(int stateCode);
const StateOptionRules* StateOptionRulesOf(StateProcedure state);

}  // namespace qm
