/*
 * Runs the tool once per row of kCases and compares the state tax, the local tax and, where the
 * row gives one, the state exemption amount. The local tax is checked in every row, so a state
 * rule that wrongly touches it fails here even when no local rate is set. Values are compared as
 * printed, with four decimals.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/run_calc.h"

namespace {

struct CliCase {
    std::string name;
    std::vector<std::string> args;
    std::string stateTax;
    std::string localTax;
    std::string exemptionAmount;
};

// Overloads googletest's printer, so a failing case is shown by its name.
void PrintTo(const CliCase& c, std::ostream* os) {
    *os << c.name;
}

class MarylandToUtahCli : public ::testing::TestWithParam<CliCase> {};

TEST_P(MarylandToUtahCli, PrintsTheStateWithholding) {
    const CliCase& c = GetParam();
    std::vector<std::string> args = c.args;
    args.push_back("--json");
    const qm::testing::CalcRun run = qm::testing::RunCalc(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(qm::testing::JsonMoney(run.out, "StateTax"), c.stateTax);
    EXPECT_EQ(qm::testing::JsonMoney(run.out, "LocalTax"), c.localTax);
    // An empty amount means the row does not check it, which differs from expecting 0.0000.
    if (!c.exemptionAmount.empty()) {
        EXPECT_EQ(qm::testing::JsonMoney(run.out, "StateExemptionAmount"), c.exemptionAmount);
    }
}

// Only the Maryland row sets a local rate, and its result is 0.68 and not the 2.00 that 2% of 100
// would give. Rhode Island's exemption amount is 2 x 220.83 = 441.66.
const CliCase kCases[] = {
    {"KansasMarriedWeekly", {"--income", "500", "--state", "Kansas"}, "14.1400", "0.0000", ""},
    {"MarylandCountyTaxStandsAgainstLocalRate",
     {"--income", "100", "--exemptions", "1", "--state", "Maryland", "--state-special", "50",
      "--local-rate", "2", "--local-base", "1"},
     "1.1900",
     "0.6800",
     "27.0000"},
    {"NorthCarolinaSingleOnDependentThreshold",
     {"--income", "1153.85", "--state", "North Carolina", "--state-table", "0",
      "--state-dependents", "1"},
     "71.5900",
     "0.0000",
     "38.4600"},
    {"NewMexicoSingleTwiceAMonthFilledBase",
     {"--income", "3000", "--frequency", "twice-a-month", "--status", "single", "--state",
      "New Mexico"},
     "188.5300",
     "0.0000",
     ""},
    {"RhodeIslandMarriedMonthlyTwoExemptions",
     {"--income", "5000", "--frequency", "monthly", "--exemptions", "2", "--state", "Rhode Island"},
     "193.3800",
     "0.0000",
     "441.6600"},
    {"VermontSingleWeeklyWithAdditional",
     {"--income", "517", "--status", "single", "--state", "Vermont", "--state-additional", "2.50"},
     "19.9800",
     "0.0000",
     ""},
    {"UtahWholeDollars", {"--income", "86.99", "--state", "Utah"}, "2.0000", "0.0000", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, MarylandToUtahCli, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
