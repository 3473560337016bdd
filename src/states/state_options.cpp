/*
 * Describes which choices a state's withholding needs beyond the dependents: statuses, rate
 * schedules, a number from a fixed list, or an exemption set by status. Rows in kRules are keyed
 * by the state's procedure rather than by its code, so they stay valid if the state list is
 * reordered. A lookup by code first goes through StateList to the procedure and then searches the
 * rows. A state without a row yields null, which callers have to expect.
 */
#include "states/state_options.h"

#include <array>
#include <cstddef>

namespace qm {

namespace {

// The whole numbers 0 to Last, for a choice that counts something.
template <std::int16_t Last>
constexpr std::array<std::int16_t, Last + 1> Counting() {
    // Last itself is included, hence the extra element: Counting<2>() gives 0, 1, 2.
    std::array<std::int16_t, Last + 1> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<std::int16_t>(i);
    return values;
}

// Arizona withholds a share of the federal withholding, in percent.
constexpr std::array<std::int16_t, 5> kArizonaPercentages{10, 20, 22, 28, 32};
// Eleven values, 0 to 10. The California row starts at 0, which has to remain one of the values
// listed here; the same holds for the Louisiana and Michigan lists below.
constexpr auto kCaliforniaEstimatedDeductions = Counting<10>();
constexpr auto kLouisianaAdditionalExemptions = Counting<2>();
constexpr auto kMichiganSpecialExemptions = Counting<5>();

using S = StateStatus;
using R = RateSchedule;

// One row per state whose withholding asks for more than the state dependents, in list order.
constexpr StateOptionRules kRules[] = {
    {.state = Alabama,
     .statuses = {S::SingleFullExemption, S::SingleClaimingNone, S::MarriedBothSpouses,
                  S::MarriedYourselfOnly, S::MarriedClaimingNone}},
    {.state = Arizona,
     .dependents = false,
     .number = StateNumberChoice{.source = "Arizona, percentage of federal withholding",
                                 .values = kArizonaPercentages,
                                 .initial = 20}},
    {.state = Arkansas,
     .statuses = {S::SingleFullExemption, S::SingleClaimingNone, S::MarriedBothSpouses,
                  S::MarriedYourselfOnly, S::MarriedClaimingNone}},
    {.state = CalifTax,
     .statuses = {S::Single, S::MarriedBothSpouses, S::SpouseEmployed, S::HeadOfHousehold},
     .number = StateNumberChoice{.source = "California, estimated deductions",
                                 .values = kCaliforniaEstimatedDeductions,
                                 .initial = 0}},
    // The status is the federal one (StatusFollowsFederal); the rate schedule chooses the tables.
    {.state = Connecticut, .dependents = false, .rates = {R::A, R::B, R::C, R::D}},
    {.state = Delaware, .statuses = {S::Single, S::MarriedBothSpouses, S::MarriedFilingSeparately}},
    {.state = DCTax, .statuses = {S::Single, S::MarriedBothSpouses, S::MarriedFilingSeparately}},
    {.state = Georgia, .statuses = {S::Single, S::MarriedBothSpouses, S::MarriedFilingSeparately}},
    {.state = HawaiiTax, .statuses = {S::Single, S::MarriedBothSpouses, S::HeadOfHousehold}},
    {.state = Louisiana,
     .number = StateNumberChoice{.source = "Louisiana, additional exemptions",
                                 .values = kLouisianaAdditionalExemptions,
                                 .initial = 0}},
    {.state = MaineTax, .statuses = {S::Single, S::MarriedBothSpouses, S::SpouseEmployed}},
    {.state = Maryland,
     .number = StateNumberChoice{.source = "Maryland, county rate in percent of the state tax",
                                 .values = kMarylandCountyPercentages,
                                 .initial = kMarylandCountyPercentages[0],
                                 .setsSpecialValue = true}},
    {.state = Massachusetts, .statuses = {S::Single, S::MarriedBothSpouses, S::HeadOfHousehold}},
    // The last status is Michigan's "claimed as a dependent by another".
    {.state = MichiganTax,
     .statuses = {S::Single, S::MarriedBothSpouses, S::HeadOfHousehold},
     .number = StateNumberChoice{.source = "Michigan, special exemptions",
                                 .values = kMichiganSpecialExemptions,
                                 .initial = 0,
                                 .setsSpecialValue = true}},
    {.state = Mississippi,
     .statuses = {S::Single, S::SpouseNotEmployed, S::SpouseEmployed, S::HeadOfHousehold},
     .exemptionByStatus = MississippiPersonalExemptions},
    {.state = NewJersey, .rates = {R::A, R::B, R::C, R::D, R::E}},
    {.state = NewMexico, .dependents = false},
    {.state = NewYork, .dependents = false},
    {.state = NCarolina, .statuses = {S::Single, S::MarriedBothSpouses, S::HeadOfHousehold}},
    {.state = Oklahoma, .statuses = {S::Single, S::MarriedBothSpouses, S::SpouseEmployed}},
};

}  // namespace

// The span views the constant array, so it stays valid for the whole run and copies no rows.
std::span<const StateOptionRules> StateOptionTable() {
    return kRules;
}

// Finds the row by comparing procedure pointers, so a procedure serving two entries of the state
// list would give both the same row. The pointer returned refers to constant data that the caller
// doesn't own.
const StateOptionRules* StateOptionRulesOf(StateProcedure state) {
    // "No State" has a null procedure, so code 0 ends here with no rules.
    if (state == nullptr) return nullptr;
    // Iterating by reference matters: the address handed back must be that of the row in kRules,
    // not of a loop copy that dies on return.
    for (const StateOptionRules& row : kRules)
        if (row.state == state) return &row;
    // Reached by states with a procedure but no row, such as Colorado. Illinois, Indiana and
    // Kentucky end here too, although their list entries open the options screen, so null doesn't
    // mean that the screen stays closed.
    return nullptr;
}

// Takes the code from the state list: 29 leads to NCarolina and so to the row with its three
// statuses.
const StateOptionRules* StateOptionRulesOf(int stateCode) {
    // The range test has to come before the cast, since a negative code would turn into a huge
    // index and the array's operator[] isn't required to check bounds. Codes 0 to 41 pass.
    if (stateCode < 0 || stateCode >= kStateCount) return nullptr;
    return StateOptionRulesOf(StateList()[static_cast<std::size_t>(stateCode)].procedure);
}

}  // namespace qm
