#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/one_shot.h"

namespace qm::cli {

// The options that set an input of the calculation; each takes one value.
enum class InputOption {
    Income,
    Hours,
    Rate401k,
    PreTax,
    PreFica,
    Exemptions,
    Frequency,
    Status,
    State,
    StateDependents,
    StatePercent,
    StateTable,
    StateRate,
    StateSpecial,
    StateAdditional,
    State401k,
    StatePreTax,
    LocalRate,
    LocalBase,
};

// An input option by its name without the dashes ("income", "state-401k").
std::optional<InputOption> InputOptionNamed(std::string_view name);
std::string_view NameOf(InputOption option);

// Sets one input from the text a user would type or pick. On a value the program could not take,
// returns the message ("--frequency: 'fortnightly' is not a pay frequency").
std::optional<std::string> ApplyOption(CalcRequest& request, InputOption option,
                                       std::string_view value);

}  // namespace qm::cli
