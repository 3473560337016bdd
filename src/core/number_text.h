#pragma once

#include "core/currency.h"

// How numbers are written as text, fast enough for a batch of a million rows.

namespace qm {

// The shortest text that reads back as v, exactly as std::to_chars(double) writes it ("0.06",
// "1.5", "0", "1e-05"), written forward at p; returns the end. Needs 32 characters. Rates with
// a few decimals, the usual case, take a short path that needs no general formatting.
char* WriteShortest(char* p, double v);

// The program's one writer of its two money formats: four decimals ("59.5600", "-7.6500", as
// AppendFixed4) and the display form ("$1,234.50", "($12.00)", rounded to cents, as
// FormatCurrency), written forward at p straight into a row or stub being built; return the end.
// Each needs 32 characters.
char* WriteFixed4Forward(char* p, Currency amount);
char* WriteCurrencyForward(char* p, Currency amount);

}  // namespace qm
