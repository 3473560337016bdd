// What each state's withholding asks of the state options: the statuses, rate schedules and
// second numbers a state offers and starts on, as the screen, the restore and the command line
// read them.
#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

#include "states/state_framework.h"
#include "states/state_options.h"
#include "states/state_procedures.h"

namespace qm {
namespace {

struct RulesCase {
    std::string_view state;
    bool hasRules;
    bool dependents;
    std::vector<int> statuses;  // every status offered
    std::vector<int> rates;     // every rate schedule offered
    std::vector<int> numbers;   // the second numbers offered; empty: none asked for
    int initial;
    bool setsSpecialValue;
    bool exemptionByStatus;
};

const RulesCase kRulesCases[] = {
    {"Arizona", true, false, {}, {}, {10, 20, 22, 28, 32}, 20, false, false},
    {"California",
     true,
     true,
     {0, 3, 8, 9},
     {},
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
     0,
     false,
     false},
    {"Connecticut", true, false, {}, {0, 1, 2, 3}, {}, 0, false, false},
    {"Maryland", true, true, {}, {}, {50, 55, 58, 60}, 50, true, false},
    {"Michigan", true, true, {0, 3, 9}, {}, {0, 1, 2, 3, 4, 5}, 0, true, false},
    {"Mississippi", true, true, {0, 7, 8, 9}, {}, {}, 0, false, true},
    {"New Jersey", true, true, {}, {0, 1, 2, 3, 4}, {}, 0, false, false},
    {"New York", true, false, {}, {}, {}, 0, false, false},
    // A state without a row asks for its dependents only.
    {"Colorado", false, true, {}, {}, {}, 0, false, false},
    {"No State", false, true, {}, {}, {}, 0, false, false},
};

std::vector<int> Offered(auto contains, int count) {
    std::vector<int> codes;
    for (int code = -1; code <= count; ++code)  // one beyond each end is never offered
        if (contains(code)) codes.push_back(code);
    return codes;
}

TEST(StateOptionRules, EachStateAsksForItsOwnOptions) {
    for (const RulesCase& c : kRulesCases) {
        SCOPED_TRACE(c.state);
        const auto code = StateCodeOf(c.state);
        ASSERT_TRUE(code.has_value());
        const StateOptionRules* rules = StateOptionRulesOf(*code);
        ASSERT_EQ(rules != nullptr, c.hasRules);
        if (rules == nullptr) continue;
        EXPECT_EQ(rules, StateOptionRulesOf(StateList()[*code].procedure));
        EXPECT_EQ(rules->dependents, c.dependents);
        EXPECT_EQ(Offered([&](int i) { return rules->statuses.contains(i); }, kStateStatusCount),
                  c.statuses);
        EXPECT_EQ(Offered([&](int i) { return rules->rates.contains(i); }, kRateScheduleCount),
                  c.rates);
        EXPECT_EQ(rules->rates.empty(), c.rates.empty());
        EXPECT_EQ(rules->exemptionByStatus != nullptr, c.exemptionByStatus);
        ASSERT_EQ(rules->number.has_value(), !c.numbers.empty());
        if (!rules->number) continue;
        EXPECT_EQ(std::vector<int>(rules->number->values.begin(), rules->number->values.end()),
                  c.numbers);
        EXPECT_EQ(rules->number->initial, c.initial);
        EXPECT_EQ(rules->number->setsSpecialValue, c.setsSpecialValue);
    }
}

TEST(StateOptionRules, NoRulesOutsideTheStateList) {
    EXPECT_EQ(StateOptionRulesOf(-1), nullptr);
    EXPECT_EQ(StateOptionRulesOf(kStateCount), nullptr);
    EXPECT_EQ(StateOptionRulesOf(StateProcedure{nullptr}), nullptr);
}

// Opening on a state, the second list starts on the value in use where choosing sets it at once
// and offers it; otherwise on the state's initial value.
TEST(StateOptionRules, SecondListStartsOnTheValueInUseOnlyWhereChoosingSetsIt) {
    struct Case {
        std::string_view state;
        std::int16_t inUse;
        std::int16_t startsOn;
    };
    const Case cases[] = {
        {"Maryland", 55, 55}, {"Maryland", 57, 50}, {"Maryland", 0, 50},
        {"Michigan", 3, 3},   {"Michigan", 6, 0},   {"Arizona", 28, 20},
    };
    for (const Case& c : cases) {
        const StateOptionRules* rules = StateOptionRulesOf(*StateCodeOf(c.state));
        ASSERT_TRUE(rules != nullptr && rules->number) << c.state;
        EXPECT_EQ(rules->number->startsOn(c.inUse), c.startsOn) << c.state << " " << c.inUse;
    }
}

// The table keeps its own rules: one row per state, in list order, each a state that opens the
// options; every second list starts on a value it offers, within what the list can hold.
TEST(StateOptionRules, TableRowsAreStatesThatOpenTheOptions) {
    int lastCode = 0;
    for (const StateOptionRules& row : StateOptionTable()) {
        int code = -1;
        for (int i = 0; i < kStateCount; ++i)
            if (StateList()[i].procedure == row.state) code = i;
        ASSERT_GT(code, 0);
        const std::string_view state = StateList()[code].caption;
        EXPECT_GT(code, lastCode) << state << ": out of list order or listed twice";
        lastCode = code;
        EXPECT_TRUE(StateList()[code].opensOptions) << state;
        EXPECT_EQ(StateOptionRulesOf(code), &row) << state;
        if (!row.number) continue;
        EXPECT_FALSE(row.number->source.empty()) << state;
        EXPECT_TRUE(row.number->offers(row.number->initial)) << state;
        std::set<std::int16_t> distinct;
        for (const std::int16_t v : row.number->values) {
            EXPECT_TRUE(v >= 0 && v <= kLastStatePercent) << state << " " << v;
            if (row.number->setsSpecialValue) {
                EXPECT_LE(v, kLastStateSpecialValue) << state;
            }
            EXPECT_TRUE(distinct.insert(v).second) << state << " offers " << v << " twice";
        }
    }
}

}  // namespace
}  // namespace qm
