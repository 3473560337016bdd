#include "cli/options.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "cli/utf8.h"
#include "core/text.h"
#include "states/state_framework.h"
#include "states/state_options.h"

namespace qm::cli {

namespace {

constexpr std::string_view kNotMoney = "is not an amount of money";
constexpr std::string_view kNotNumber = "is not a number";
constexpr std::string_view kNotYesNo = "is not Y or N";

struct OptionInfo {
    InputOption option;
    std::string_view name;
    std::string_view refusal;  // what a refused value is not
};

constexpr std::array<OptionInfo, 21> kOptions{{
    {InputOption::Income, "income", kNotMoney},
    {InputOption::Hours, "hours", kNotNumber},
    {InputOption::Rate401k, "401k", kNotNumber},
    {InputOption::PreTax, "pre-tax", kNotMoney},
    {InputOption::PreFica, "pre-fica", kNotMoney},
    {InputOption::Exemptions, "exemptions", "is not a whole number from 0 to 999"},
    {InputOption::Frequency, "frequency", "is not a pay frequency"},
    {InputOption::Status, "status", "is not a filing status"},
    {InputOption::State, "state", "is not a state code (0-41) or a state as listed"},
    {InputOption::StateDependents, "state-dependents", "is not a whole number from 0 to 99"},
    {InputOption::StatePercent, "state-percent", "is not a whole number from 0 to 999"},
    {InputOption::StateTable, "state-table", "is not a state status from 0 to 9"},
    {InputOption::StateRate, "state-rate", "is not a rate schedule from 0 to 4"},
    {InputOption::StateSpecial, "state-special", "is not a whole number from 0 to 999"},
    {InputOption::StateAdditional, "state-additional", kNotMoney},
    {InputOption::State401k, "state-401k", kNotYesNo},
    {InputOption::StatePreTax, "state-pre-tax", kNotYesNo},
    {InputOption::LocalRate, "local-rate", kNotNumber},
    {InputOption::LocalBase, "local-base", "is not a wage base from 0 to 5"},
    {InputOption::YtdWages, "ytd-wages", "is not an amount of money from 0 up"},
    {InputOption::ExtraFederal, "extra-federal", "is not an amount of money from 0 up"},
}};
// The state options take what the desktop program's state options can hold; the refusals above
// and the usage text name those ranges.
static_assert(kLastStateDependents == 99 && kLastStatePercent == 999 && kLastStateTable == 9 &&
                  kLastStateRate == 4 && kLastStateSpecialValue == 999,
              "the refusals and the usage text name the ranges of the state options");

const OptionInfo& InfoOf(InputOption option) {
    return *std::find_if(kOptions.begin(), kOptions.end(),
                         [option](const OptionInfo& info) { return info.option == option; });
}

constexpr std::array<std::string_view, 5> kFrequencyNames{"weekly", "twice-a-month",
                                                          "every-two-weeks", "monthly", "bonus"};
constexpr std::array<std::string_view, 3> kStatusNames{"married", "single",
                                                       "married-claiming-single"};

// Up to four plain digits, the most common cell: its value, or -1.
int ShortDigits(std::string_view s) {
    if (s.empty() || s.size() > 4) return -1;
    int value = 0;
    bool digits = true;
    for (const char c : s) {
        digits = digits && c >= '0' && c <= '9';
        value = value * 10 + (c - '0');
    }
    return digits ? value : -1;
}

// A whole number as from_chars reads it ("3", "-1").
std::optional<int> WholeNumber(std::string_view s) {
    if (const int digits = ShortDigits(s); digits >= 0) return digits;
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

// A money box: blank counts 0. False when the text is not an amount of money.
bool ReadMoney(std::string_view value, std::optional<Currency>& box) {
    if (!value.empty()) {
        if (const auto amount = ParseMoney(value)) {
            box = amount;
            return true;
        }
        if (!IsBlank(value)) return false;
    }
    box = Currency{};
    return true;
}

// A number box (a rate, the hours): blank gives blankValue. False when the text is not a number.
bool ReadNumber(std::string_view value, std::optional<double>& box,
                std::optional<double> blankValue) {
    if (const int digits = ShortDigits(value); digits >= 0) {
        box = digits;
        return true;
    }
    if (!value.empty()) {
        if (const auto number = ParseNumber(value)) {
            box = number;
            return true;
        }
        if (!IsBlank(value)) return false;
    }
    box = blankValue;
    return true;
}

// The exemptions box offers 0 to 15 and takes up to 999 typed; a negative number cannot be typed
// into it. A number outside that range is refused; a text that is not a number counts 0, as the
// calculation reads the box.
constexpr int kMostExemptions = 999;

std::optional<std::int16_t> Exemptions(std::string_view value) {
    std::optional<std::int16_t> count;
    if (const int digits = ShortDigits(value); digits >= 0) {
        count = static_cast<std::int16_t>(std::min(digits, kMostExemptions + 1));
    } else if (const auto number = ParseNumber(value)) {
        count = ParseCount(value);
        if (!count) return std::nullopt;  // a number too large for a count
    } else {
        return std::int16_t{0};
    }
    if (*count < 0 || *count > kMostExemptions) return std::nullopt;
    return count;
}

std::optional<std::int16_t> StateCode(std::string_view value) {
    if (const auto n = WholeNumber(value); n && *n >= 0 && *n < kStateCount)
        return static_cast<std::int16_t>(*n);
    return StateCodeOf(value);
}

bool TakeCode(std::optional<std::int16_t> code, std::int16_t& field) {
    if (code) field = *code;
    return code.has_value();
}

bool TakeCount(std::string_view value, int high, std::int16_t& field) {
    const auto n = WholeNumber(value);
    if (!n || *n < 0 || *n > high) return false;
    field = static_cast<std::int16_t>(*n);
    return true;
}

// An amount that cannot be below zero: wages already paid, an extra withholding. Blank counts 0.
bool TakeAmount(std::string_view value, Currency& field) {
    std::optional<Currency> amount;
    if (!ReadMoney(value, amount) || *amount < Currency{}) return false;
    field = *amount;
    return true;
}

bool TakeYesNo(std::string_view value, std::optional<std::string>& answer) {
    if (value != "Y" && value != "N") return false;
    answer.emplace(value);
    return true;
}

}  // namespace

std::optional<InputOption> InputOptionNamed(std::string_view name) {
    for (const auto& entry : kOptions)
        if (entry.name == name) return entry.option;
    return std::nullopt;
}

std::string_view NameOf(InputOption option) {
    return InfoOf(option).name;
}

namespace {

// The bidirectional controls: U+061C, U+200E, U+200F, U+202A to U+202E and U+2066 to U+2069.
// Printed as they are, they reorder the rest of the line on a terminal that honours them, so a
// file name could make a message say something else.
bool IsBidiControl(const unsigned char* p, std::size_t length) {
    if (length == 2) return p[0] == 0xD8 && p[1] == 0x9C;
    if (length != 3 || p[0] != 0xE2) return false;
    if (p[1] == 0x80) return p[2] == 0x8E || p[2] == 0x8F || (p[2] >= 0xAA && p[2] <= 0xAE);
    return p[1] == 0x81 && p[2] >= 0xA6 && p[2] <= 0xA9;
}

}  // namespace

void AppendQuoted(std::string& out, std::string_view value, std::size_t most) {
    static constexpr char kHex[] = "0123456789abcdef";
    const auto* p = reinterpret_cast<const unsigned char*>(value.data());
    const auto* const end = p + value.size();
    out.push_back('\'');
    for (std::size_t characters = 0; p < end; ++characters) {
        if (characters == most) {
            out.append("...");
            break;
        }
        const unsigned char c = *p;
        const std::size_t length = Utf8CharLength(p, end);
        // The C1 controls (U+0080 to U+009F) act on a terminal as the ASCII ones do.
        const bool control = c < 0x20 || c == 0x7F || (c == 0xC2 && length == 2 && p[1] < 0xA0);
        if (c == '\n') {
            out.append("\\n");
        } else if (c == '\t') {
            out.append("\\t");
        } else if (c == '\r') {
            out.append("\\r");
        } else if (c == '\\') {
            out.append("\\\\");
        } else if (length != 0 && IsBidiControl(p, length)) {
            const unsigned code =
                length == 2 ? ((p[0] & 0x1Fu) << 6) | (p[1] & 0x3Fu)
                            : ((p[0] & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
            out.append("\\u");
            for (int shift = 12; shift >= 0; shift -= 4)
                out.push_back(kHex[(code >> shift) & 15]);
            p += length;
            continue;
        } else if (length != 0 && !control) {
            out.append(reinterpret_cast<const char*>(p), length);
            p += length;
            continue;
        } else {
            // A control character, or a byte that is not part of a UTF-8 character.
            const std::size_t bytes = std::max<std::size_t>(length, 1);
            for (std::size_t i = 0; i < bytes; ++i) {
                out.append("\\x").push_back(kHex[p[i] >> 4]);
                out.push_back(kHex[p[i] & 15]);
            }
            p += bytes;
            continue;
        }
        ++p;
    }
    out.push_back('\'');
}

bool ApplyOption(ParsedRequest& request, InputOption option, std::string_view value) {
    WorksheetValues& w = request.worksheet;
    switch (option) {
        case InputOption::Income:
            return ReadMoney(value, w.income);
        case InputOption::Hours: {
            std::optional<double> hours;  // checked, not used by the calculation
            return ReadNumber(value, hours, std::nullopt);
        }
        case InputOption::Rate401k:
            return ReadNumber(value, w.rate401k, 0.0);
        case InputOption::PreTax:
            return ReadMoney(value, w.preTax);
        case InputOption::PreFica:
            return ReadMoney(value, w.preFica);
        case InputOption::Exemptions: {
            const auto count = Exemptions(value);
            if (count) w.exemptions = *count;
            return count.has_value();
        }
        case InputOption::Frequency:
            return TakeCode(CodeOf(value, kFrequencyNames), request.frequency);
        case InputOption::Status:
            return TakeCode(CodeOf(value, kStatusNames), request.statusOption);
        case InputOption::State: {
            const auto code = StateCode(value);
            if (code) w.stateCode = *code;
            return code.has_value();
        }
        case InputOption::StateDependents:
            return TakeCount(value, kLastStateDependents, request.stateDependents);
        case InputOption::StatePercent:
            return TakeCount(value, kLastStatePercent, request.statePercent);
        case InputOption::StateTable:
            return TakeCount(value, kLastStateTable, request.stateTable);
        case InputOption::StateRate:
            return TakeCount(value, kLastStateRate, request.stateRate);
        case InputOption::StateSpecial:
            return TakeCount(value, kLastStateSpecialValue, request.stateSpecialValue);
        case InputOption::StateAdditional: {
            std::optional<Currency> amount;
            if (!ReadMoney(value, amount)) return false;
            request.stateAdditional = *amount;
            return true;
        }
        case InputOption::State401k:
            return TakeYesNo(value, request.sta401);
        case InputOption::StatePreTax:
            return TakeYesNo(value, request.staPreTax);
        case InputOption::LocalRate:
            return ReadNumber(value, request.localRate, std::nullopt);
        case InputOption::LocalBase:
            return TakeCount(value, 5, request.localBase);
        case InputOption::YtdWages: {
            Currency amount;
            if (!TakeAmount(value, amount)) return false;
            w.ytdWages = amount;
            return true;
        }
        case InputOption::ExtraFederal:
            return TakeAmount(value, w.extraFederal);
    }
    return false;
}

std::string OptionProblem(InputOption option, std::string_view value) {
    const OptionInfo& info = InfoOf(option);
    std::string message = "--";
    message.append(info.name).append(": ");
    AppendQuoted(message, value);
    message.append(" ").append(info.refusal.empty() ? "is not understood" : info.refusal);
    return message;
}

}  // namespace qm::cli
