#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/brackets.h"
#include "core/pay_record.h"

namespace qm {

// Withholding on a one-time bonus: the optional flat rate for supplemental wages.
inline constexpr double kBonusFlatRate = 0.28;

// The percentage-method table of a regular frequency (0-3) and status (0 married, 1 single).
// Row 0 is "not over the first limit": no tax.
std::span<const BracketRow> FederalTable(std::int16_t frequency, std::int16_t status);

// The federal step of FedTax: writes FederalTax, rounded to cents and never negative.
void FederalWithholding(PayRecord& rec);

}  // namespace qm
