#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/currency.h"

namespace qm {

// The present hourly wage the raise dialog shows as "Old": the income over the hours. None when
// either is zero, the income or hours text cannot be read, or the wage does not fit. Blank hours
// count as 0 (so there is no wage).
std::optional<Currency> HourlyWage(std::string_view incomeText, std::string_view hoursText);

// The raise page's entries when its OK is pressed.
struct RaiseEntries {
    std::string percent;              // the raise as typed: "3" or ".03"; blank counts as 0
    std::string newWage;              // the new hourly wage as typed; blank: worked out from Old
    std::optional<Currency> oldWage;  // the present hourly wage, when there is one
    std::string hours;                // the worksheet's hours as typed; blank counts as 0
    Currency grossPay;                // GrossPay of the last calculation
};

// What OK does with them.
struct RaiseResult {
    std::string percent;  // the percent box afterwards: a percentage typed as 1 or more becomes
                          // its fraction ("0.03"); a blank box shows "0"
    std::string newWage;  // the New box afterwards: filled in from Old and the raise when blank
    // The raised gross pay: the new wage times the hours when there is a new wage, else the
    // gross pay raised by the fraction. None: nothing could be worked out (or it does not fit),
    // and the record's AdjustedWages stays as it was.
    std::optional<Currency> adjustedWages;
};

RaiseResult ApplyRaise(const RaiseEntries& in);

}  // namespace qm
