#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/brackets.h"
#include "core/currency.h"
#include "core/frequency.h"
#include "core/pay_record.h"
#include "core/step.h"

namespace qm {

// The two conformity answers of the state options ("StateInfo" "sta401" and "staPreTax"): does
// the 401(k) deduction, and does the pre-tax amount, also reduce state wages. The calculation
// takes them as values; the desktop program and the tool read them where they keep them.
struct StateConformity {
    bool deduct401k = false;
    bool deductPreTax = false;
};

// Only the exact upper-case "Y" turns a conformity deduction on; any other text counts as "N".
constexpr bool ConformityAnswerIsYes(std::string_view answer) {
    return answer == "Y";
}

// What a state procedure works with: the record, the conformity answers, and the calculation's
// own values as the state step sees them.
struct StateContext {
    StateContext(PayRecord& r, const StateConformity& c, StepLog& l)
        : rec(r), conformity(c), log(l) {}

    PayRecord& rec;
    StateConformity conformity;
    StepLog& log;
    // The number chosen in the worksheet's exemption list.
    std::int16_t exemptionCount = 0;
    // Regular frequency and periods per year. A bonus runs with the regular frequency of the
    // last calculation (weekly, 52, when there was none), so every per-frequency constant and
    // every annualising step has a value; procedures read these, never PayFrequency.
    PayFrequency frequency = PayFrequency::Weekly;
    std::int16_t periodsPerYear = 52;
    // Federal status 0 (married) or 1 (single); any other stored value counts as 0.
    std::int16_t filingStatus = 0;
    // Work amount: the state taxable wages of this calculation.
    Currency stateTaxableWages;
};

using StateProcedure = void (*)(StateContext&);

struct StateEntry {
    std::string_view caption;
    StateProcedure procedure;  // null for "No State"
    bool opensOptions;         // choosing it on the worksheet opens the state options screen
    TableList (*tables)();     // every bracket table the procedure uses; null when none
};

inline constexpr int kStateCount = 42;  // "No State" and 41 jurisdictions

// The state list in its order: the index is the state code.
const std::array<StateEntry, kStateCount>& StateList();

// Every bracket table of the program: the federal ones, then those of each state in list order.
std::vector<const BracketTable*> AllBracketTables();

// The code of a caption written exactly as listed, or nothing.
std::optional<std::int16_t> StateCodeOf(std::string_view caption);

// Sets the conformity deductions StateDeduction401k and StateDeductionPreTax from the answers.
void StateBase(StateContext& ctx);

// State gross: GrossPay less the conformity deductions.
Currency StateGross(const StateContext& ctx);

// The end every procedure shares: add the additional amount, then a negative result becomes 0.
void CommonEnd(StateContext& ctx, Currency computedTax);

// The state step of a calculation: runs the procedure of the chosen code and gives back the
// state taxable wages it worked out (0 when none).
Currency RunStateStep(PayRecord& rec, int stateCode, std::int16_t exemptionCount,
                      const StateConformity& conformity, StepLog& log);

}  // namespace qm
