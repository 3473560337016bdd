#pragma once

#include <string>

#include "calc/year_of_pay.h"

namespace qm::cli {

// The year's schedule as one JSON object: {"checks":[{...}],"total":{...}}, each check with the
// members of the CSV columns (AppendYearCsv), the amounts as texts with four decimals.
void AppendYearJson(std::string& out, const YearOfPay& year);

}  // namespace qm::cli
