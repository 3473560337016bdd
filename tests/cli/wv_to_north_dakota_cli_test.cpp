/*
 * Runs the command-line tool with the arguments of each row plus --json and compares the printed
 * state tax, and for some rows the federal tax, as text with four decimals. The rows are
 * independent of each other. Their arguments and amounts also stand in kCases of
 * state_withholding_cli_test.cpp, so both tables change together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_calc.h"

namespace {

struct CliCase {
    const char* name;
    std::vector<std::string> args;
    const char* stateTax;
    const char* federalTax = nullptr;  // checked when the row depends on it
};

class WvToNorthDakotaCli : public ::testing::TestWithParam<CliCase> {};

TEST_P(WvToNorthDakotaCli, PrintsTheStateTax) {
    const CliCase& c = GetParam();
    std::vector<std::string> args = c.args;
    args.push_back("--json");
    const auto run = qm::testing::RunCalc(args);
    ASSERT_EQ(run.status, 0) << run.err;
    // Null in the rows that give no federal amount. Oregon and North Dakota set it: 14.00 is 14%
    // of 100.00, so a wrong federal tax is reported ahead of the state tax it spoils.
    if (c.federalTax) {
        EXPECT_EQ(qm::testing::JsonMoney(run.out, "FederalTax"), c.federalTax);
    }
    EXPECT_EQ(qm::testing::JsonMoney(run.out, "StateTax"), c.stateTax);
}

// The lambda turns the const char* name into the std::string GoogleTest requires as a test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, WvToNorthDakotaCli,
    ::testing::Values(
        CliCase{
            "WestVirginiaWeeklyRow3", {"--income", "500", "--state", "West Virginia"}, "18.1800"},
        CliCase{"WestVirginiaMonthlyDoubledBound",
                {"--income", "5000", "--state", "West Virginia", "--frequency", "monthly"},
                "231.2400"},
        CliCase{
            "OhioNegativeWagesNettedAgainstAdditional",
            {"--income", "10", "--exemptions", "4", "--state", "Ohio", "--state-additional", "1"},
            "0.6800"},
        CliCase{"DcSeparateFilerTable",
                {"--income", "100", "--state", "Dist of Columbia", "--state-table", "6"},
                "4.8500"},
        CliCase{"NewYorkSingleOnRow8Bound",
                {"--income", "3019.15", "--state", "New York", "--status", "single"},
                "203.9200"},
        CliCase{"OregonFederalTaxTimesExemptions",
                {"--income", "500", "--exemptions", "2", "--pre-tax", "5.49", "--state", "Oregon"},
                "25.8000",
                "40.0000"},
        CliCase{"NorthDakotaShareOfFederal",
                {"--income", "624.50", "--status", "single", "--state", "North Dakota"},
                "14.0000",
                "100.0000"}),
    [](const ::testing::TestParamInfo<CliCase>& info) { return std::string(info.param.name); });

}  // namespace
