#pragma once

#include <string>

#include "calc/year_of_pay.h"

namespace qm::cli {

// The year's schedule as CSV: a header, one line per check and a last "Total" line with the
// year's sums; amounts with four decimals as the batch writes them.
void AppendYearCsv(std::string& out, const YearOfPay& year);

// The same as one JSON object: {"checks":[{...}],"total":{...}}.
void AppendYearJson(std::string& out, const YearOfPay& year);

}  // namespace qm::cli
