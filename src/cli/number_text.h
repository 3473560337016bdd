#pragma once

#include "core/currency.h"

namespace qm::cli {

// The shortest text that reads back as v, exactly as std::to_chars(double) writes it ("0.06",
// "1.5", "0", "1e-05"), written forward at p; returns the end. Needs 32 characters. Rates with
// a few decimals, the usual case, take a short path that needs no general formatting.
char* WriteShortest(char* p, double v);

// The texts of qm::WriteFixed4 ("59.5600", "-7.6500") and qm::WriteCurrency ("$1,234.50",
// "($12.00)"), written forward at p straight into a row being built; return the end. Each needs
// 32 characters.
char* WriteFixed4Forward(char* p, Currency amount);
char* WriteCurrencyForward(char* p, Currency amount);

}  // namespace qm::cli
