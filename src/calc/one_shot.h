#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "calc/pipeline.h"
#include "core/pay_record.h"

namespace qm {

// What a user sets before one press of Calculate besides the texts of the worksheet's boxes and
// of the local tax percentage.
struct CalcOptions {
    std::int16_t frequency = kWeekly;
    std::int16_t statusOption = 0;  // 0 Married, 1 Single, 2 Married Claiming Single
    // The state options as the options screen hands them to the record.
    std::int16_t stateDependents = 0;
    std::int16_t statePercent = 0;
    std::int16_t stateTable = 0;
    std::int16_t stateRate = 0;
    std::int16_t stateSpecialValue = 0;
    Currency stateAdditional;
    // The "StateInfo" conformity answers; unset means the setting does not exist.
    std::optional<std::string> sta401;
    std::optional<std::string> staPreTax;
    // The local tax page's wage base code.
    std::int16_t localBase = 0;
};

// Everything a user sets before one press of Calculate on a freshly started program.
struct CalcRequest : CalcOptions {
    WorksheetInputs worksheet;
    // The local tax page's percent box text.
    std::string localRate;
};

// The same request with its texts already read, for a caller that has read them anyway (the
// command line checks every value it is given): nothing is read twice.
struct ParsedRequest : CalcOptions {
    WorksheetValues worksheet;
    // The percent box as typed (1.5 or 0.015); nothing when blank or unreadable.
    std::optional<double> localRate;
};

struct CalcResult {
    PayRecord rec;
    WorksheetWork work;
    int failedSteps = 0;  // steps that could not be carried out (amounts out of range)
    // The wages paid earlier in the year, as given; nothing when the check stood alone.
    std::optional<Currency> ytdWages;
};

// Federal status of a status option: "Married Claiming Single" withholds as single.
std::int16_t FilingStatusOf(std::int16_t statusOption);

// One calculation from a fresh start: every record field zero, and the conformity answers those
// of the request (an unset answer counts as "N").
CalcResult CalculateOnce(const CalcRequest& request);
CalcResult CalculateOnce(const ParsedRequest& request);

}  // namespace qm
