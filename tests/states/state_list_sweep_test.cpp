// Every state of the program's list, at every frequency (bonus included), every status option,
// every option its screen offers (status, rate schedule, county, percentage, special
// exemptions), a few exemption and dependent counts and a range of wages: the calculation
// completes and keeps the properties every state shares. A state that departs from one is named
// below with the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/one_shot.h"
#include "core/currency.h"
#include "core/frequency.h"
#include "core/pay_record.h"
#include "states/state_framework.h"

namespace qm {
namespace {

// The options a state's screen lets the user vary, where it has any; every other state is swept
// with status 0, rate 0, special value 0 and percentage 0.
struct OfferedOptions {
    std::string_view state;
    std::vector<std::int16_t> statuses{0};
    std::vector<std::int16_t> rates{0};
    std::vector<std::int16_t> specials{0};  // Michigan's special exemptions, Maryland's county
    std::vector<std::int16_t> percents{0};
    Currency additional{};
};

const OfferedOptions kOffered[] = {
    {.state = "Alabama", .statuses = {1, 2, 3, 4, 5}},
    {.state = "Arizona", .percents = {10, 20, 22, 28, 32}},
    {.state = "Arkansas", .statuses = {0, 1, 2, 3, 4, 5}},
    {.state = "California", .statuses = {0, 3, 8, 9}, .percents = {0, 1, 2, 5, 10}},
    {.state = "Connecticut", .rates = {0, 1, 2, 3, 4}},
    {.state = "Delaware", .statuses = {0, 3, 6}},
    {.state = "Dist of Columbia", .statuses = {0, 3, 6}},
    {.state = "Georgia", .statuses = {0, 3, 6}},
    {.state = "Hawaii", .statuses = {0, 3, 9}},
    {.state = "Louisiana", .percents = {0, 1, 2}},
    {.state = "Maine", .statuses = {0, 3, 8}},
    {.state = "Maryland", .specials = {0, 50, 55, 58, 60}},
    {.state = "Massachusettes", .statuses = {0, 3, 9}},
    {.state = "Michigan", .statuses = {0, 3, 9}, .specials = {0, 1, 5}},
    // Mississippi reads the additional amount as its personal exemption.
    {.state = "Mississippi", .statuses = {0, 7, 8, 9}, .additional = 5000_usd},
    {.state = "New Jersey", .rates = {0, 1, 2, 3, 4}},
    {.state = "North Carolina", .statuses = {0, 3, 9}},
    {.state = "Ohio", .statuses = {0, 3, 6}},
    {.state = "Oklahoma", .statuses = {0, 3, 8}},
    {.state = "West Virginia", .statuses = {0, 3, 6}},
};

// Wages of one check, in dollars, in rising order.
constexpr std::array<int, 4> kWages{1000, 2000, 2500, 3000};

// Every state withholds something from the lowest wage of the sweep up, except where a check of
// a lower wage paid twice a month, every two weeks or monthly still falls within what the state
// allows before it taxes (allowances, dependents, its status tables): these withhold from the
// wage named.
struct WithholdsFrom {
    std::string_view state;
    int wage;
};
const WithholdsFrom kWithholdsFromHigherWage[] = {
    {"California", 2500},
    {"Connecticut", 2500},
    {"Mississippi", 2000},
};

// A bonus on a freshly started program withholds what a weekly check of the same amount does,
// except in these states, whose withholding takes in the federal tax, which a bonus withholds at
// a flat rate. (Oregon takes it in too, but capped, and the cap is reached at every wage here.)
constexpr std::string_view kBonusDiffersFromWeekly[] = {
    "Alabama", "Arizona", "Iowa", "Missouri", "North Dakota",
};

// Where a state has an exemption amount it is positive once the box it reads claims one: the
// worksheet's exemptions, the state's dependents, or neither (it is there for everyone). The
// other states have none, or one that depends on the status chosen.
constexpr std::string_view kExemptionFromExemptions[] = {
    "Colorado", "Dist of Columbia", "Idaho", "Kansas", "Maryland",     "Minnesota",      "Missouri",
    "Nebraska", "New Mexico",       "Ohio",  "Oregon", "Rhode Island", "South Carolina", "Utah",
    "Vermont",  "West Virginia",
};
constexpr std::string_view kExemptionFromDependents[] = {
    "California", "Delaware",    "Hawaii",     "Illinois",
    "Indiana",    "Mississippi", "New Jersey", "North Carolina",
};
constexpr std::string_view kExemptionForEveryone[] = {
    "Georgia", "Iowa", "Louisiana", "Massachusettes", "New York",
};

template <std::size_t N>
bool Lists(const std::string_view (&names)[N], std::string_view state) {
    return std::find(std::begin(names), std::end(names), state) != std::end(names);
}

// The state's name as a test name: "Dist of Columbia" gives "DistOfColumbia".
std::string TestNameOf(std::string_view caption) {
    std::string name;
    bool wordStart = true;
    for (const char c : caption) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStart = false;
    }
    return name;
}

// One state of the list, by its code.
struct ListedState {
    int code;
};

void PrintTo(const ListedState& s, std::ostream* os) {
    *os << StateList()[static_cast<std::size_t>(s.code)].caption;
}

std::string ListedStateName(const ::testing::TestParamInfo<ListedState>& info) {
    return TestNameOf(StateList()[static_cast<std::size_t>(info.param.code)].caption);
}

std::vector<ListedState> EveryListedState() {
    std::vector<ListedState> states;
    for (int code = 0; code < kStateCount; ++code)
        states.push_back({code});
    return states;
}

// Everything but the wage and the frequency of one calculation of the sweep.
struct Combination {
    std::int16_t statusOption = 0;
    std::int16_t stateTable = 0;
    std::int16_t stateRate = 0;
    std::int16_t special = 0;
    std::int16_t percent = 0;
    const char* exemptions = "";
    std::int16_t dependents = 0;
};

std::ostream& operator<<(std::ostream& os, const Combination& c) {
    return os << "status option " << c.statusOption << ", state status " << c.stateTable
              << ", rate " << c.stateRate << ", special " << c.special << ", percent " << c.percent
              << ", exemptions '" << c.exemptions << "', dependents " << c.dependents;
}

std::vector<Combination> CombinationsOf(const OfferedOptions& offered) {
    std::vector<Combination> all;
    for (std::int16_t statusOption = 0; statusOption <= 2; ++statusOption)
        for (const std::int16_t table : offered.statuses)
            for (const std::int16_t rate : offered.rates)
                for (const std::int16_t special : offered.specials)
                    for (const std::int16_t percent : offered.percents)
                        for (const char* exemptions : {"", "0", "1", "2"})
                            for (std::int16_t dependents = 0; dependents <= 2; ++dependents)
                                all.push_back({statusOption, table, rate, special, percent,
                                               exemptions, dependents});
    return all;
}

class StateListSweep : public ::testing::TestWithParam<ListedState> {};

TEST_P(StateListSweep, EveryFrequencyStatusAndOptionWithholdsAsTheStatesDo) {
    const int code = GetParam().code;
    const std::string_view state = StateList()[static_cast<std::size_t>(code)].caption;
    const bool noState = code == 0;

    OfferedOptions offered{.state = state};
    for (const OfferedOptions& o : kOffered)
        if (o.state == state) offered = o;
    int withholdsFrom = kWages.front();
    for (const WithholdsFrom& w : kWithholdsFromHigherWage)
        if (w.state == state) withholdsFrom = w.wage;
    const bool bonusAsWeekly = !Lists(kBonusDiffersFromWeekly, state);
    const bool exemptionFromExemptions = Lists(kExemptionFromExemptions, state);
    const bool exemptionFromDependents = Lists(kExemptionFromDependents, state);
    const bool exemptionForEveryone = Lists(kExemptionForEveryone, state);

    for (const Combination& c : CombinationsOf(offered)) {
        std::array<Currency, kWages.size()> weekly{};
        for (std::int16_t frequency = kWeekly; frequency <= kBonus; ++frequency) {
            Currency lastTax;
            for (std::size_t w = 0; w < kWages.size(); ++w) {
                CalcRequest r;
                r.worksheet.stateCode = code;
                r.worksheet.income = std::to_string(kWages[w]);
                r.worksheet.exemptions = c.exemptions;
                r.frequency = frequency;
                r.statusOption = c.statusOption;
                r.stateTable = c.stateTable;
                r.stateRate = c.stateRate;
                r.stateSpecialValue = c.special;
                r.statePercent = c.percent;
                r.stateDependents = c.dependents;
                r.stateAdditional = offered.additional;
                const CalcResult result = CalculateOnce(r);
                const Currency tax = result.rec.StateTax;
                // Streamed only when a check fails.
                const auto where = [&] {
                    return ::testing::Message()
                           << "wage " << kWages[w] << ", "
                           << FrequencyName(static_cast<PayFrequency>(frequency)) << ", " << c;
                };

                EXPECT_EQ(result.failedSteps, 0) << where();
                if (noState) {
                    EXPECT_EQ(tax, Currency{}) << where();
                } else if (kWages[w] >= withholdsFrom) {
                    EXPECT_GT(tax, Currency{}) << where();
                }
                // A higher wage never withholds less.
                if (w > 0) {
                    EXPECT_GE(tax, lastTax) << "a higher wage withholds less; " << where();
                }
                lastTax = tax;

                // No local rate is given: only Maryland's county rate brings a local tax.
                if (state == "Maryland" && c.special != 0) {
                    EXPECT_GT(result.rec.LocalTax, Currency{}) << where();
                } else {
                    EXPECT_EQ(result.rec.LocalTax, Currency{}) << where();
                }

                const bool claimsExemptions =
                    std::string_view(c.exemptions) == "1" || std::string_view(c.exemptions) == "2";
                if (exemptionForEveryone || (exemptionFromExemptions && claimsExemptions) ||
                    (exemptionFromDependents && c.dependents > 0)) {
                    EXPECT_GT(result.rec.StateExemptionAmount, Currency{}) << where();
                }

                if (frequency == kWeekly) weekly[w] = tax;
                if (frequency == kBonus && bonusAsWeekly) {
                    EXPECT_EQ(tax, weekly[w]) << "bonus against weekly; " << where();
                }
            }
        }
        // One combination's failures tell the fault; the rest would only repeat it.
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Every, StateListSweep, ::testing::ValuesIn(EveryListedState()),
                         ListedStateName);

// The names above are the list's own captions: a misspelt one would silently drop its state
// from the options or exceptions it belongs to.
TEST(StateListSweepNames, EveryStateNamedIsInTheList) {
    std::vector<std::string_view> named;
    for (const OfferedOptions& o : kOffered)
        named.push_back(o.state);
    for (const WithholdsFrom& w : kWithholdsFromHigherWage)
        named.push_back(w.state);
    named.insert(named.end(), std::begin(kBonusDiffersFromWeekly),
                 std::end(kBonusDiffersFromWeekly));
    named.insert(named.end(), std::begin(kExemptionFromExemptions),
                 std::end(kExemptionFromExemptions));
    named.insert(named.end(), std::begin(kExemptionFromDependents),
                 std::end(kExemptionFromDependents));
    named.insert(named.end(), std::begin(kExemptionForEveryone), std::end(kExemptionForEveryone));
    for (const std::string_view name : named)
        EXPECT_TRUE(StateCodeOf(name).has_value()) << name;
}

}  // namespace
}  // namespace qm
