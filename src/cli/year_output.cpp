#include "cli/year_output.h"

#include <array>
#include <string_view>

namespace qm::cli {

namespace {

struct Column {
    std::string_view name;
    Currency YearCheck::*amount;
};

// The amount columns after "Check", in their order.
constexpr std::array<Column, 10> kColumns{{
    {"GrossPay", &YearCheck::grossPay},
    {"FederalTax", &YearCheck::federalTax},
    {"SocialSecurityTax", &YearCheck::socialSecurityTax},
    {"MedicareTax", &YearCheck::medicareTax},
    {"StateTax", &YearCheck::stateTax},
    {"LocalTax", &YearCheck::localTax},
    {"TotalDeductions", &YearCheck::totalDeductions},
    {"CheckAmount", &YearCheck::checkAmount},
    {"YtdGross", &YearCheck::ytdGross},
    {"YtdSocialSecurityTax", &YearCheck::ytdSocialSecurityTax},
}};

void AppendCsvLine(std::string& out, std::string_view first, const YearCheck& check) {
    out.append(first);
    for (const Column& column : kColumns) {
        out.push_back(',');
        AppendFixed4(out, check.*column.amount);
    }
    out.push_back('\n');
}

// The members of one check's object after its opening brace and any "Check" member.
void AppendJsonAmounts(std::string& out, const YearCheck& check, bool first) {
    for (const Column& column : kColumns) {
        if (!first) out.push_back(',');
        first = false;
        out.push_back('"');
        out.append(column.name).append("\":\"");
        AppendFixed4(out, check.*column.amount);
        out.push_back('"');
    }
}

}  // namespace

void AppendYearCsv(std::string& out, const YearOfPay& year) {
    out.append("Check");
    for (const Column& column : kColumns)
        out.append(",").append(column.name);
    out.push_back('\n');
    for (const YearCheck& check : year.checks)
        AppendCsvLine(out, std::to_string(check.number), check);
    AppendCsvLine(out, "Total", year.total);
}

void AppendYearJson(std::string& out, const YearOfPay& year) {
    out.append("{\"checks\":[");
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
