#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/brackets.h"
#include "core/pay_record.h"

namespace qm {

// Withholding on a one-time bonus: the optional flat rate for supplemental wages.
inline constexpr double kBonusFlatRate = 0.28;

// The percentage-method table of a federal status (0 married, 1 single), or none for any other.
const BracketTable* FederalTable(std::int16_t status);

// The federal tables, for the table integrity test.
TableList FederalTables();

// The federal step of FedTax: writes FederalTax, rounded to cents and never negative.
void FederalWithholding(PayRecord& rec);

}  // namespace qm
