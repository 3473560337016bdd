/*
 * Runs the payroll tool once per row of kCases, as a user would from the command line, and
 * compares the state tax it reports. The single test body adds --json to the row's arguments,
 * requires status 0 and reads StateTax as text, so the four printed decimals must match too. A new
 * case needs only a new row in the table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_calc.h"

namespace {

using qm::testing::JsonMoney;
using qm::testing::RunCalc;

struct CliCase {
    std::string name;
    std::vector<std::string> args;
    std::string stateTax;
};

class CaliforniaConnecticutGeorgiaCli : public ::testing::TestWithParam<CliCase> {};

TEST_P(CaliforniaConnecticutGeorgiaCli, StateTaxThroughTheTool) {
    std::vector<std::string> args = GetParam().args;
    args.push_back("--json");
    const auto run = RunCalc(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(JsonMoney(run.out, "StateTax"), GetParam().stateTax);
}

const CliCase kCases[] = {
    {"CaliforniaSingleWeeklyOneAllowance",
     {"--income", "500", "--state", "California", "--status", "single", "--state-dependents", "1"},
     "12.9300"},
    {"CaliforniaMarriedOneExemptionByStateCode",
     {"--income", "300", "--state", "4", "--state-table", "3", "--exemptions", "1"},
     "3.0800"},
    {"ConnecticutRateBWeekly",
     {"--income", "500", "--state", "Connecticut", "--state-rate", "1"},
     "1.8200"},
    {"ConnecticutRateDMonthly",
     {"--income", "5000", "--frequency", "monthly", "--state", "Connecticut", "--state-rate", "3"},
     "174.3800"},
    {"GeorgiaSingleWeeklyOneDependentWithAdditional",
     {"--income", "500", "--state", "Georgia", "--status", "single", "--state-dependents", "1",
      "--state-additional", "2.50"},
     "20.6600"},
};

// The row's name becomes the end of the test's name, so googletest needs each one to be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, CaliforniaConnecticutGeorgiaCli, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
