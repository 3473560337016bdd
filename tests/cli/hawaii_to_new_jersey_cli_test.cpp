/*
 * Runs the tool once per row of kCases and compares the state tax and the state taxable wages it
 * reports as JSON. Both figures are compared in every row, so a new row must give both. Status 0
 * is required first, so a refused argument shows the tool's own message instead of a puzzling
 * mismatch.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/run_calc.h"

namespace qm {
namespace {

struct CliCase {
    std::string name;
    std::vector<std::string> args;
    std::string stateTax;
    std::string taxableWages;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CliCase. A failing case is then shown by its name.
void PrintTo(const CliCase& c, std::ostream* os) {
    *os << c.name;
}

// Inside namespace qm, plain testing means qm::testing, the home of RunCalc and JsonMoney;
// googletest's own names need the leading ::.
class HawaiiToNewJerseyCli : public ::testing::TestWithParam<CliCase> {};

TEST_P(HawaiiToNewJerseyCli, PrintsStateTax) {
    const CliCase& c = GetParam();
    std::vector<std::string> args = c.args;
    args.push_back("--json");
    const testing::CalcRun run = testing::RunCalc(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(testing::JsonMoney(run.out, "StateTax"), c.stateTax);
    EXPECT_EQ(testing::JsonMoney(run.out, "StateTaxableWages"), c.taxableWages);
}

// Missouri rounds to whole dollars before the additional amount is added: 16.00 + 2.25 = 18.25.
// New Jersey's negative wages are not raised to zero: 1.5% of -100 is -1.50, and with the
// additional 5 that makes 3.50.
const CliCase kCases[] = {
    {"HawaiiSingleWeeklyOneDependent",
     {"--income", "300", "--state", "Hawaii", "--state-dependents", "1", "--state-table", "0"},
     "19.2300",
     "280.0000"},
    {"HawaiiMarriedEveryTwoWeeks",
     {"--income", "400", "--frequency", "every-two-weeks", "--state", "10", "--state-table", "3",
      "--state-dependents", "1"},
     "16.6000",
     "360.0000"},
    {"IdahoSingleWeeklyOneExemption",
     {"--income", "500", "--status", "single", "--exemptions", "1", "--state", "Idaho"},
     "29.8500",
     "451.9200"},
    {"NebraskaSingleWeeklyOneExemption",
     {"--income", "500", "--status", "single", "--exemptions", "1", "--state", "Nebraska"},
     "18.1000",
     "471.4000"},
    {"MissouriSingleWeeklyWholeDollars",
     {"--income", "499.48", "--status", "single", "--exemptions", "1", "--state", "Missouri"},
     "16.0000",
     "335.1923"},
    {"MissouriAdditionalAfterWholeDollars",
     {"--income", "499.48", "--status", "single", "--exemptions", "1", "--state", "Missouri",
      "--state-additional", "$2.25"},
     "18.2500",
     "335.1923"},
    {"NewJerseyRateBMonthly",
     {"--income", "12500", "--frequency", "monthly", "--state", "New Jersey", "--state-rate", "1"},
     "508.3600",
     "12500.0000"},
    {"NewJerseyNegativeWagesNettedAgainstAdditional",
     {"--income", "15.20", "--state", "New Jersey", "--state-dependents", "6", "--state-additional",
      "5"},
     "3.5000",
     "-100.0000"},
    {"NewJerseyPreTaxConforming",
     {"--income", "1000", "--pre-tax", "100", "--state-pre-tax", "Y", "--state", "New Jersey"},
     "23.2700",
     "900.0000"},
};

INSTANTIATE_TEST_SUITE_P(Cases, HawaiiToNewJerseyCli, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qm
