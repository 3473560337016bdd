#pragma once

namespace qm::cli {

// The shortest text that reads back as v, exactly as std::to_chars(double) writes it ("0.06",
// "1.5", "0", "1e-05"), written forward at p; returns the end. Needs 32 characters. Rates with
// a few decimals, the usual case, take a short path that needs no general formatting.
char* WriteShortest(char* p, double v);

}  // namespace qm::cli
