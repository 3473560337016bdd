/*
 * Writes a year of pay as one line of JSON, with one column loop serving both checks and total.
 */
#include "cli/year_output.h"

namespace qm::cli {

namespace {

// The members of one check's object after its opening brace and any "Check" member.
void AppendJsonAmounts(std::string& out, const YearCheck& check, bool first) {
    for (const YearColumn& column : YearColumns()) {
        // False for a check, whose number already precedes the amounts; true for the total, which
        // would otherwise open with a comma.
        if (!first) out.push_back(',');
        first = false;
        out.push_back('"');
        out.append(column.name).append("\":\"");
        AppendFixed4(out, check.*column.amount);
        out.push_back('"');
    }
}

}  // namespace

void AppendYearJson(std::string& out, const YearOfPay& year) {
    out.append("{\"checks\":[");
    // With no checks the array is simply empty.
    for (std::size_t i = 0; i < year.checks.size(); ++i) {
        if (i != 0) out.push_back(',');
        out.append("{\"Check\":").append(std::to_string(year.checks[i].number));
        AppendJsonAmounts(out, year.checks[i], false);
        out.push_back('}');
    }
    out.append("],\"total\":{");
    AppendJsonAmounts(out, year.total, true);
    out.append("}}\n");
}

}  // namespace qm::cli
