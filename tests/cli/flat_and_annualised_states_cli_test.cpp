/*
 * Checks state withholding through the tool itself, with one run per row of kCases. The test body
 * adds --json, requires status 0, and compares StateTax as printed. StateTaxableWages is compared
 * as well where the row gives a figure; an empty string there skips the check, so it does not mean
 * that zero is expected.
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
    std::string taxableWages;  // empty when not checked
};

class FlatAndAnnualisedStatesCli : public ::testing::TestWithParam<CliCase> {};

TEST_P(FlatAndAnnualisedStatesCli, StateTaxThroughTheTool) {
    std::vector<std::string> args = GetParam().args;
    args.push_back("--json");
    const auto run = RunCalc(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(JsonMoney(run.out, "StateTax"), GetParam().stateTax);
    if (!GetParam().taxableWages.empty()) {
        EXPECT_EQ(JsonMoney(run.out, "StateTaxableWages"), GetParam().taxableWages);
    }
}

// Some figures can be followed by hand. Pennsylvania: 1000 less 5% is 950, and 2.8% of that is
// 26.60. Illinois: 3% of 461.54 is 13.8462, given as 13.85. Delaware's taxable wages are a yearly
// amount, 1000 x 52 = 52000 less 1300, while Illinois and Colorado report wages for the pay
// period.
const CliCase kCases[] = {
    {"ArizonaTwentyPercentOfFederal",
     {"--income", "457.33", "--state", "Arizona", "--state-percent", "20"},
     "10.0000",
     ""},
    {"PennsylvaniaWith401kDeducted",
     {"--income", "1000", "--401k", "5", "--state", "Pennsylvania", "--state-401k", "Y"},
     "26.6000",
     ""},
    {"IllinoisWeeklyTwoDependents",
     {"--income", "500", "--state", "Illinois", "--state-dependents", "2"},
     "13.8500",
     "461.5400"},
    {"MassachusettsHeadOfHouseholdByStateCode",
     {"--income", "500", "--exemptions", "1", "--state", "20", "--state-table", "9"},
     "23.5800",
     ""},
    {"ColoradoSingleMonthly",
     {"--income", "3000", "--frequency", "monthly", "--status", "single", "--exemptions", "1",
      "--state", "Colorado"},
     "140.2100",  // 2804.17 x 5% = 140.2085
     "2804.1700"},
    {"DelawareWeeklyTwoDependents",
     {"--income", "1000", "--state", "Delaware", "--state-dependents", "2"},
     "53.3400",
     "50700.0000"},
    {"IowaWholeDollars",
     {"--income", "500", "--pre-tax", "63.75", "--status", "single", "--exemptions", "1", "--state",
      "Iowa"},
     "22.0000",
     ""},
    {"MississippiPersonalExemptionNotAdded",
     {"--income", "400", "--state", "Mississippi", "--state-additional", "6000"},
     "9.0000",
     "12500.0000"},
    {"MinnesotaMarriedWeeklyWithAdditional",
     {"--income", "1000", "--exemptions", "1", "--state", "Minnesota", "--state-additional",
      "1.25"},
     "60.7900",
     ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, FlatAndAnnualisedStatesCli, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
