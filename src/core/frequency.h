#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qm {

// How often the employee is paid, in the order of the frequency options; the value is the code
// the pay record stores and the settings file keeps.
enum class PayFrequency : std::int16_t {
    Weekly = 0,
    TwiceAMonth = 1,
    EveryTwoWeeks = 2,
    Monthly = 3,
    Bonus = 4,
};

// The four regular frequencies, in the order of the per-frequency columns of every table.
inline constexpr std::array<PayFrequency, 4> kRegularFrequencies{
    PayFrequency::Weekly, PayFrequency::TwiceAMonth, PayFrequency::EveryTwoWeeks,
    PayFrequency::Monthly};

constexpr std::int16_t CodeOf(PayFrequency f) {
    return static_cast<std::int16_t>(f);
}

// The frequency of a stored code, or nothing for a code no option has.
constexpr std::optional<PayFrequency> FrequencyOfCode(std::int16_t code) {
    if (code < CodeOf(PayFrequency::Weekly) || code > CodeOf(PayFrequency::Bonus))
        return std::nullopt;
    return static_cast<PayFrequency>(code);
}

constexpr bool IsRegular(PayFrequency f) {
    return f != PayFrequency::Bonus;
}

// Pay periods in a year: 52, 24, 26, 12; none for a bonus.
constexpr std::int16_t PeriodsPerYear(PayFrequency f) {
    switch (f) {
        case PayFrequency::Weekly:
            return 52;
        case PayFrequency::TwiceAMonth:
            return 24;
        case PayFrequency::EveryTwoWeeks:
            return 26;
        case PayFrequency::Monthly:
            return 12;
        case PayFrequency::Bonus:
            break;
    }
    return 0;
}

// The hours a pay period of the frequency usually has, as the worksheet fills them in when the
// frequency is chosen: a 40-hour week, 2080 hours a year shared out (86.66 and 173.33 cut, not
// rounded, to two places). A bonus has no hours.
constexpr std::string_view UsualHours(PayFrequency f) {
    switch (f) {
        case PayFrequency::Weekly:
            return "40";
        case PayFrequency::TwiceAMonth:
            return "86.66";
        case PayFrequency::EveryTwoWeeks:
            return "80";
        case PayFrequency::Monthly:
            return "173.33";
        case PayFrequency::Bonus:
            break;
    }
    return "";
}

constexpr std::string_view FrequencyName(PayFrequency f) {
    switch (f) {
        case PayFrequency::Weekly:
            return "weekly";
        case PayFrequency::TwiceAMonth:
            return "twice a month";
        case PayFrequency::EveryTwoWeeks:
            return "every two weeks";
        case PayFrequency::Monthly:
            return "monthly";
        case PayFrequency::Bonus:
            break;
    }
    return "bonus";
}

// One value per regular frequency, as printed tables give a column per frequency: weekly, twice
// a month, every two weeks, monthly. Written as a list of the four values in that order.
template <class T>
struct PerFrequency {
    std::array<T, 4> columns{};

    constexpr PerFrequency() = default;
    constexpr PerFrequency(T weekly, T twiceAMonth, T everyTwoWeeks, T monthly)
        : columns{weekly, twiceAMonth, everyTwoWeeks, monthly} {}

    constexpr const T& operator[](PayFrequency f) const { return columns[Column(f)]; }
    constexpr T& operator[](PayFrequency f) { return columns[Column(f)]; }

    // A bonus has no column of its own: callers pass the regular frequency it runs with.
    static constexpr std::size_t Column(PayFrequency f) {
        return static_cast<std::size_t>(IsRegular(f) ? CodeOf(f) : 0);
    }
};

}  // namespace qm
