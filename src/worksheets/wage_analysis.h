#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/currency.h"
#include "core/pay_record.h"

namespace qm {

inline constexpr int kAnalysisFigureCount = 10;

// The ten figures of the wage analysis as they are shown; an empty text is a figure that cannot
// be worked out (no hours, or a zero denominator).
using AnalysisFigures = std::array<std::string, kAnalysisFigureCount>;

// The captions of the ten figures, in order.
const std::array<const char*, kAnalysisFigureCount>& AnalysisCaptions();

// The hours as the worksheet's hours box shows them: nothing when blank, zero or unreadable.
std::optional<double> AnalysisHours(std::string_view hoursText);

// The figures of the last calculation. "Deductions" are the stub's total deductions (401(k),
// FICA, federal, state and local tax), so the hourly wage after them times the hours is the
// check. The hourly figures and the annual ones (the hourly figure as shown, to the cent, times
// 2080 hours) need hours; the percentages do not.
AnalysisFigures AnalyseWages(const PayRecord& rec, std::optional<double> hours);

// Where one period's gross pay goes: the taxes, FICA's two parts, the 401(k) deduction, the
// pre-tax amounts (Pre-Tax and Pre-FICA) and what is left of the check after them. The parts add
// up to the gross pay exactly; the last one takes the cent by which FICA may differ from its two
// rounded parts.
struct PayShare {
    const char* caption;
    Currency amount;
};
inline constexpr int kPayShareCount = 8;
std::array<PayShare, kPayShareCount> WhereThePayGoes(const PayRecord& rec);

// A fraction as a percentage with at most two decimals and no forced digits; the point always
// shows: 0.15 "15.%", 0.1234 "12.34%", 0 ".%", 0.005 ".5%".
std::string FormatPercentPattern(double fraction);

}  // namespace qm
