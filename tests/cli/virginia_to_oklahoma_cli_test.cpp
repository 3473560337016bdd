/*
 * Runs the command-line tool once for each row of a table and compares two amounts of its JSON
 * output, the state tax and the state taxable wages, as text with four decimals. A row holds the
 * arguments without --json, which the test body adds to a copy. The rows share no state and can
 * run in any order. The same seven cases stand in kCases of state_withholding_cli_test.cpp, so a
 * changed rate or rounding has to be entered in both tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_calc.h"

namespace {

// The unnamed namespace matters here: wv_to_north_dakota_cli_test.cpp has a CliCase with other
// fields, and the two types must stay separate when linked into one program.
struct CliCase {
    const char* name;
    std::vector<std::string> args;
    const char* stateTax;
    // Wages for a whole year in these rows: Wisconsin's 1000 a month gives 12000.0000. Deductions
    // can take them below zero, as in the last row.
    const char* stateTaxableWages;
};

class VirginiaToOklahomaCli : public ::testing::TestWithParam<CliCase> {};

TEST_P(VirginiaToOklahomaCli, PrintsTheStateTax) {
    const CliCase& c = GetParam();
    std::vector<std::string> args = c.args;
    args.push_back("--json");
    const auto run = qm::testing::RunCalc(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(qm::testing::JsonMoney(run.out, "StateTax"), c.stateTax);
    EXPECT_EQ(qm::testing::JsonMoney(run.out, "StateTaxableWages"), c.stateTaxableWages);
}

// Values cannot deduce a type from bare braces, so each row names CliCase. The lambda at the end
// supplies the test names, which must be unique and free of spaces and hyphens.
INSTANTIATE_TEST_SUITE_P(
    Cases, VirginiaToOklahomaCli,
    ::testing::Values(CliCase{"VirginiaWholeDollars",
                              {"--income", "500", "--exemptions", "1", "--state", "Virginia"},
                              "20.0000",
                              "22700.0000"},
                      CliCase{"KentuckyCreditsPerExemption",
                              {"--income", "250", "--exemptions", "2", "--frequency",
                               "twice-a-month", "--state", "Kentucky"},
                              "4.4800",
                              "5350.0000"},
                      CliCase{"SouthCarolinaByStateName",
                              {"--income", "2500", "--exemptions", "2", "--frequency", "monthly",
                               "--state", "South Carolina"},
                              "115.4400",
                              "24075.0000"},
                      CliCase{"ArkansasStatusTable",
                              {"--income", "2000", "--exemptions", "2", "--frequency", "monthly",
                               "--state", "Arkansas", "--state-table", "3"},
                              "75.6700",
                              "23000.0000"},
                      CliCase{"WisconsinMarriedOpenRow",
                              {"--income", "1000", "--status", "married", "--frequency", "monthly",
                               "--state", "Wisconsin"},
                              "29.0000",
                              "12000.0000"},
                      CliCase{"OklahomaCapAndDependent",
                              {"--income", "1000", "--frequency", "twice-a-month", "--state",
                               "Oklahoma", "--state-dependents", "1"},
                              "44.2200",
                              "15912.0000"},
                      CliCase{"OklahomaAdditionalNetsNegativeTax",
                              {"--income", "10", "--state", "Oklahoma", "--state-dependents", "2",
                               "--state-additional", "1"},
                              "0.8800",
                              "-1223.0000"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
