#include "cli/options.h"

#include <array>
#include <charconv>

#include "core/text.h"
#include "states/state_framework.h"

namespace qm::cli {

namespace {

struct OptionName {
    InputOption option;
    std::string_view name;
};

constexpr std::array<OptionName, 19> kOptions{{
    {InputOption::Income, "income"},
    {InputOption::Hours, "hours"},
    {InputOption::Rate401k, "401k"},
    {InputOption::PreTax, "pre-tax"},
    {InputOption::PreFica, "pre-fica"},
    {InputOption::Exemptions, "exemptions"},
    {InputOption::Frequency, "frequency"},
    {InputOption::Status, "status"},
    {InputOption::State, "state"},
    {InputOption::StateDependents, "state-dependents"},
    {InputOption::StatePercent, "state-percent"},
    {InputOption::StateTable, "state-table"},
    {InputOption::StateRate, "state-rate"},
    {InputOption::StateSpecial, "state-special"},
    {InputOption::StateAdditional, "state-additional"},
    {InputOption::State401k, "state-401k"},
    {InputOption::StatePreTax, "state-pre-tax"},
    {InputOption::LocalRate, "local-rate"},
    {InputOption::LocalBase, "local-base"},
}};

constexpr std::array<std::string_view, 5> kFrequencyNames{"weekly", "twice-a-month",
                                                          "every-two-weeks", "monthly", "bonus"};
constexpr std::array<std::string_view, 3> kStatusNames{"married", "single",
                                                       "married-claiming-single"};

std::optional<int> WholeNumber(std::string_view s) {
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc{} || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return value;
}

// A code given as its number or as one of its names.
template <std::size_t N>
std::optional<std::int16_t> CodeOf(std::string_view value,
                                   const std::array<std::string_view, N>& names) {
    if (const auto number = WholeNumber(value); number && *number >= 0 && *number < int(N))
        return static_cast<std::int16_t>(*number);
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == value) return static_cast<std::int16_t>(i);
    return std::nullopt;
}

std::string Problem(InputOption option, std::string_view value, std::string_view what) {
    std::string message = "--";
    message.append(NameOf(option)).append(": '").append(value).append("' ").append(what);
    return message;
}

}  // namespace

std::optional<InputOption> InputOptionNamed(std::string_view name) {
    for (const auto& entry : kOptions)
        if (entry.name == name) return entry.option;
    return std::nullopt;
}

std::string_view NameOf(InputOption option) {
    for (const auto& entry : kOptions)
        if (entry.option == option) return entry.name;
    return {};
}

std::optional<std::string> ApplyOption(CalcRequest& request, InputOption option,
                                       std::string_view value) {
    WorksheetInputs& w = request.worksheet;
    // A money box takes what can be read as money, or nothing (which counts 0).
    const auto money = [&](std::string& box) -> std::optional<std::string> {
        if (!IsBlank(value) && !ParseMoney(value))
            return Problem(option, value, "is not an amount of money");
        box.assign(value);
        return std::nullopt;
    };
    const auto number = [&](std::string& box) -> std::optional<std::string> {
        if (!IsBlank(value) && !ParseNumber(value))
            return Problem(option, value, "is not a number");
        box.assign(value);
        return std::nullopt;
    };
    const auto count = [&](std::int16_t& field, int low, int high,
                           std::string_view what) -> std::optional<std::string> {
        const auto n = WholeNumber(value);
        if (!n || *n < low || *n > high) return Problem(option, value, what);
        field = static_cast<std::int16_t>(*n);
        return std::nullopt;
    };
    const auto yesNo = [&](std::optional<std::string>& setting) -> std::optional<std::string> {
        if (value != "Y" && value != "N") return Problem(option, value, "is not Y or N");
        setting.emplace(value);
        return std::nullopt;
    };

    switch (option) {
        case InputOption::Income:
            return money(w.income);
        case InputOption::Hours: {
            std::string hours;
            return number(hours);
        }
        case InputOption::Rate401k:
            return number(w.rate401k);
        case InputOption::PreTax:
            return money(w.preTax);
        case InputOption::PreFica:
            return money(w.preFica);
        case InputOption::Exemptions:
            // Like the exemptions box: any text, a text that is not a number counts 0.
            w.exemptions.assign(value);
            return std::nullopt;
        case InputOption::Frequency:
            if (const auto code = CodeOf(value, kFrequencyNames)) {
                request.frequency = *code;
                return std::nullopt;
            }
            return Problem(option, value, "is not a pay frequency");
        case InputOption::Status:
            if (const auto code = CodeOf(value, kStatusNames)) {
                request.statusOption = *code;
                return std::nullopt;
            }
            return Problem(option, value, "is not a filing status");
        case InputOption::State: {
            const auto n = WholeNumber(value);
            if (n && *n >= 0 && *n < kStateCount) {
                w.stateCode = *n;
                return std::nullopt;
            }
            if (const auto code = StateCodeOf(value)) {
                w.stateCode = *code;
                return std::nullopt;
            }
            return Problem(option, value, "is not a state code (0-41) or a state as listed");
        }
        case InputOption::StateDependents:
            return count(request.stateDependents, 0, 99, "is not a whole number from 0 to 99");
        case InputOption::StatePercent:
            return count(request.statePercent, 0, 999, "is not a whole number from 0 to 999");
        case InputOption::StateTable:
            return count(request.stateTable, 0, 9, "is not a state status from 0 to 9");
        case InputOption::StateRate:
            return count(request.stateRate, 0, 4, "is not a rate schedule from 0 to 4");
        case InputOption::StateSpecial:
            return count(request.stateSpecialValue, 0, 999, "is not a whole number from 0 to 999");
        case InputOption::StateAdditional: {
            if (IsBlank(value)) {
                request.stateAdditional = Currency{};
                return std::nullopt;
            }
            const auto amount = ParseMoney(value);
            if (!amount) return Problem(option, value, "is not an amount of money");
            request.stateAdditional = *amount;
            return std::nullopt;
        }
        case InputOption::State401k:
            return yesNo(request.sta401);
        case InputOption::StatePreTax:
            return yesNo(request.staPreTax);
        case InputOption::LocalRate:
            return number(request.localRate);
        case InputOption::LocalBase:
            return count(request.localBase, 0, 5, "is not a wage base from 0 to 5");
    }
    return Problem(option, value, "is not understood");
}

}  // namespace qm::cli
