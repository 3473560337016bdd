#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "calc/one_shot.h"
#include "states/state_framework.h"

namespace qm {

// One calculation from a fresh start with one state chosen, and what it should give. A case
// names only what it sets; every other member keeps its default.
struct StateCase {
    std::string name{};
    int state = 0;                    // the state's code in the list
    const char* stateName = nullptr;  // or its name in the list, which then decides
    std::string income{};
    std::int16_t frequency = kWeekly;
    std::int16_t statusOption = 1;  // 0 Married, 1 Single, 2 Married Claiming Single
    std::string exemptions = "0";
    // The state options.
    std::int16_t dependents = 0;
    std::int16_t percent = 0;
    std::int16_t stateTable = 0;
    std::int16_t stateRate = 0;
    // The special value: Michigan's special exemptions, Maryland's county rate code.
    std::int16_t special = 0;
    Currency additional{};
    std::string rate401k{};
    std::string preTax{};
    std::optional<std::string> sta401{};
    std::optional<std::string> staPreTax{};
    std::string localRate{};
    std::int16_t localBase = 0;
    // What it should give; an unset expectation is not checked.
    Currency stateTax{};
    std::optional<Currency> federalTax{};  // confirms the inputs give the federal tax wanted
    std::optional<Currency> exemptionAmount{};
    std::optional<Currency> taxableWages{};
    std::optional<Currency> localTax{};
    int failedSteps = 0;
};

// Failures name the case rather than dumping its bytes.
inline void PrintTo(const StateCase& c, std::ostream* os) {
    *os << c.name;
}

// The test name of a case.
inline std::string StateCaseName(const ::testing::TestParamInfo<StateCase>& info) {
    return info.param.name;
}

inline int StateCodeOfCase(const StateCase& c) {
    return c.stateName != nullptr ? StateCodeOf(c.stateName).value_or(-1) : c.state;
}

inline CalcRequest StateRequest(const StateCase& c) {
    CalcRequest r;
    r.worksheet.stateCode = StateCodeOfCase(c);
    r.worksheet.income = c.income;
    r.worksheet.exemptions = c.exemptions;
    r.worksheet.rate401k = c.rate401k;
    r.worksheet.preTax = c.preTax;
    r.frequency = c.frequency;
    r.statusOption = c.statusOption;
    r.stateDependents = c.dependents;
    r.statePercent = c.percent;
    r.stateTable = c.stateTable;
    r.stateRate = c.stateRate;
    r.stateSpecialValue = c.special;
    r.stateAdditional = c.additional;
    r.sta401 = c.sta401;
    r.staPreTax = c.staPreTax;
    r.localRate = c.localRate;
    r.localBase = c.localBase;
    return r;
}

inline CalcResult RunStateCase(const StateCase& c) {
    return CalculateOnce(StateRequest(c));
}

// Runs the case and compares the state tax, each expectation it sets and the failed steps.
inline void ExpectStateCase(const StateCase& c) {
    if (c.stateName != nullptr) {
        ASSERT_TRUE(StateCodeOf(c.stateName).has_value()) << c.stateName;
    }
    const CalcResult result = RunStateCase(c);
    EXPECT_EQ(result.failedSteps, c.failedSteps);
    if (c.federalTax) {
        EXPECT_EQ(result.rec.FederalTax, *c.federalTax);
    }
    EXPECT_EQ(result.rec.StateTax, c.stateTax);
    if (c.exemptionAmount) {
        EXPECT_EQ(result.rec.StateExemptionAmount, *c.exemptionAmount);
    }
    if (c.taxableWages) {
        EXPECT_EQ(result.work.StateTaxableWages, *c.taxableWages);
    }
    if (c.localTax) {
        EXPECT_EQ(result.rec.LocalTax, *c.localTax);
    }
}

}  // namespace qm
