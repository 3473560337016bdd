#pragma once

#include <cstddef>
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
    YtdWages,
    ExtraFederal,
};

// An input option by its name without the dashes ("income", "state-401k").
std::optional<InputOption> InputOptionNamed(std::string_view name);
std::string_view NameOf(InputOption option);

// Sets one input from the text a user would type or pick, read once and kept as the value the
// calculation takes. False when the program cannot take the value; OptionProblem says why
// ("--frequency: 'fortnightly' is not a pay frequency").
bool ApplyOption(ParsedRequest& request, InputOption option, std::string_view value);
std::string OptionProblem(InputOption option, std::string_view value);

// A value a user gave, in single quotes, fit for a message: at most `most` characters (then
// "..."), with a line break, a tab and a carriage return shown as "\n", "\t" and "\r", a
// backslash as "\\", a bidirectional control as "\uHHHH" ("\u202e"), and every other control
// character and every byte that is not part of a UTF-8 character as "\xHH" ("\x1b"). A message
// stays one line of valid UTF-8 in its own order and cannot drive a terminal.
inline constexpr std::size_t kQuotedMax = 80;
// File names are shown whole, up to the longest path the system takes.
inline constexpr std::size_t kQuotedPathMax = 4096;
void AppendQuoted(std::string& out, std::string_view value, std::size_t most = kQuotedMax);

}  // namespace qm::cli
