// State withholding through the command-line tool: the state chosen by name or code, its options
// given as flags, and the amounts the tool prints as JSON.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/run_calc.h"

namespace {

using qm::testing::CalcRun;
using qm::testing::JsonMoney;
using qm::testing::RunCalc;

// One row of kCases. The rows fill the fields by position, so the order of the fields is part of
// the table's format: a new field belongs at the end, with a default. A row may stop after
// stateTax, and also is then empty.
struct StateCliCase {
    std::string name;
    std::vector<std::string> args;  // --json is added
    // Expected text of the amount, not a number: the tool prints four decimals, so ten dollars
    // must be written 10.0000 here.
    std::string stateTax;
    // Further amounts of the JSON output the case checks: key and expected value.
    std::vector<std::pair<std::string, std::string>> also{};
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of StateCliCase. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const StateCliCase& c, std::ostream* os) {
    *os << c.name;
}

// Turns the row's name into the last part of the test name, as in
// Cases/StateWithholdingCli.PrintsTheStateTax/UtahWholeDollars. GoogleTest accepts only letters,
// digits and underscores there and wants each name once, so a row's name can hold no spaces or
// hyphens.
std::string CaseName(const ::testing::TestParamInfo<StateCliCase>& info) {
    return info.param.name;
}

// Carries the parameter only; the cases share no state, since each one starts its own run of the
// tool.
class StateWithholdingCli : public ::testing::TestWithParam<StateCliCase> {};

// Runs the tool once for a row and compares the printed JSON amounts as text. The state tax is
// checked for each row, the amounts in also only where the row lists them.
TEST_P(StateWithholdingCli, PrintsTheStateTax) {
    const StateCliCase& c = GetParam();
    // GetParam returns a const reference to the stored row, so the arguments are copied before the
    // flag is added.
    std::vector<std::string> args = c.args;
    args.emplace_back("--json");
    const CalcRun run = RunCalc(args);
    // Stops the case when the tool fails, since there would be no amounts to compare; its error
    // text goes into the report.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(JsonMoney(run.out, "StateTax"), c.stateTax);
    // The checks do not stop at the first mismatch, so one run shows each amount that differs,
    // labelled with its key.
    for (const auto& [key, value] : c.also)
        EXPECT_EQ(JsonMoney(run.out, key), value) << key;
}

// The amounts the cases check besides the state tax.
std::pair<std::string, std::string> TaxableWages(std::string value) {
    // The basis of this amount differs by state. Illinois gives the wages of the pay period: 500
    // less 38.46 is 461.54, and 3% of that is 13.85. Delaware gives a year: 1000 a week is 52000,
    // less 1300 is 50700. The amount may also be below zero: New Jersey's -100.00 at 1.5% is
    // -1.50, which with the additional 5 leaves 3.50.
    return {"StateTaxableWages", std::move(value)};
}
// The exemption for the pay period, after rounding to cents. Rhode Island's 441.66 for two
// exemptions is twice 220.83, so a change in where the rounding happens can show up here as a
// cent.
std::pair<std::string, std::string> ExemptionAmount(std::string value) {
    return {"StateExemptionAmount", std::move(value)};
}
// Mostly used to show that no local tax appears unasked. In the Maryland row a local rate of 2 is
// given as well; 2% of the 100 income would be 2.00, so the expected 0.68 shows that the rate does
// not replace the county tax.
std::pair<std::string, std::string> LocalTax(std::string value) {
    return {"LocalTax", std::move(value)};
}
// Checked where the state tax is built on it: North Dakota's 14.00 is 14% of 100.00. When both
// amounts of such a row fail, the federal calculation is the first place to look.
std::pair<std::string, std::string> FederalTax(std::string value) {
    return {"FederalTax", std::move(value)};
}

// The expected values are fixed results, so a change to a state's rates or rounding needs its rows
// changed too. Some rows are meant to be read as pairs. The two Missouri rows differ only in the
// additional 2.25: the tax goes from 16.00 to 18.25, so the amount is added after rounding to
// whole dollars, and a dollar sign is accepted in it. Mississippi's additional 6000 instead lowers
// the wages: 400 a week is 20800 a year, and 8300 less gives 12500.
const StateCliCase kCases[] = {
    // Flat-rate states.
    {"ArizonaTwentyPercentOfFederal",
     {"--income", "457.33", "--state", "Arizona", "--state-percent", "20"},
     "10.0000"},
    {"PennsylvaniaWith401kDeducted",
     {"--income", "1000", "--401k", "5", "--state", "Pennsylvania", "--state-401k", "Y"},
     "26.6000"},
    {"IllinoisWeeklyTwoDependents",
     {"--income", "500", "--state", "Illinois", "--state-dependents", "2"},
     "13.8500",
     {TaxableWages("461.5400")}},
    {"MassachusettsHeadOfHouseholdByStateCode",
     {"--income", "500", "--exemptions", "1", "--state", "20", "--state-table", "9"},
     "23.5800"},
    {"ColoradoSingleMonthly",
     {"--income", "3000", "--frequency", "monthly", "--status", "single", "--exemptions", "1",
      "--state", "Colorado"},
     "140.2100",  // 2804.17 x 5% = 140.2085
     {TaxableWages("2804.1700")}},
    // Annualised bracket states.
    {"DelawareWeeklyTwoDependents",
     {"--income", "1000", "--state", "Delaware", "--state-dependents", "2"},
     "53.3400",
     {TaxableWages("50700.0000")}},
    {"IowaWholeDollars",
     {"--income", "500", "--pre-tax", "63.75", "--status", "single", "--exemptions", "1", "--state",
      "Iowa"},
     "22.0000"},
    {"MississippiPersonalExemptionNotAdded",
     {"--income", "400", "--state", "Mississippi", "--state-additional", "6000"},
     "9.0000",
     {TaxableWages("12500.0000")}},
    {"MinnesotaMarriedWeeklyWithAdditional",
     {"--income", "1000", "--exemptions", "1", "--state", "Minnesota", "--state-additional",
      "1.25"},
     "60.7900"},
    // California, Connecticut, Georgia.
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
    // Hawaii, Idaho, Nebraska, Missouri, New Jersey.
    {"HawaiiSingleWeeklyOneDependent",
     {"--income", "300", "--state", "Hawaii", "--state-dependents", "1", "--state-table", "0"},
     "19.2300",
     {TaxableWages("280.0000")}},
    {"HawaiiMarriedEveryTwoWeeks",
     {"--income", "400", "--frequency", "every-two-weeks", "--state", "10", "--state-table", "3",
      "--state-dependents", "1"},
     "16.6000",
     {TaxableWages("360.0000")}},
    {"IdahoSingleWeeklyOneExemption",
     {"--income", "500", "--status", "single", "--exemptions", "1", "--state", "Idaho"},
     "29.8500",
     {TaxableWages("451.9200")}},
    {"NebraskaSingleWeeklyOneExemption",
     {"--income", "500", "--status", "single", "--exemptions", "1", "--state", "Nebraska"},
     "18.1000",
     {TaxableWages("471.4000")}},
    {"MissouriSingleWeeklyWholeDollars",
     {"--income", "499.48", "--status", "single", "--exemptions", "1", "--state", "Missouri"},
     "16.0000",
     {TaxableWages("335.1923")}},
    {"MissouriAdditionalAfterWholeDollars",
     {"--income", "499.48", "--status", "single", "--exemptions", "1", "--state", "Missouri",
      "--state-additional", "$2.25"},
     "18.2500",
     {TaxableWages("335.1923")}},
    {"NewJerseyRateBMonthly",
     {"--income", "12500", "--frequency", "monthly", "--state", "New Jersey", "--state-rate", "1"},
     "508.3600",
     {TaxableWages("12500.0000")}},
    {"NewJerseyNegativeWagesNettedAgainstAdditional",
     {"--income", "15.20", "--state", "New Jersey", "--state-dependents", "6", "--state-additional",
      "5"},
     "3.5000",
     {TaxableWages("-100.0000")}},
    {"NewJerseyPreTaxConforming",
     {"--income", "1000", "--pre-tax", "100", "--state-pre-tax", "Y", "--state", "New Jersey"},
     "23.2700",
     {TaxableWages("900.0000")}},
    // Maryland with its county tax, North Carolina, New Mexico, Rhode Island, Vermont, Kansas,
    // Utah. No local rate is given except Maryland's, so the local tax is checked to be 0.
    {"KansasMarriedWeekly",
     {"--income", "500", "--state", "Kansas"},
     "14.1400",
     {LocalTax("0.0000")}},
    {"MarylandCountyTaxStandsAgainstLocalRate",
     {"--income", "100", "--exemptions", "1", "--state", "Maryland", "--state-special", "50",
      "--local-rate", "2", "--local-base", "1"},
     "1.1900",
     {LocalTax("0.6800"), ExemptionAmount("27.0000")}},
    {"NorthCarolinaSingleOnDependentThreshold",
     {"--income", "1153.85", "--state", "North Carolina", "--state-table", "0",
      "--state-dependents", "1"},
     "71.5900",
     {LocalTax("0.0000"), ExemptionAmount("38.4600")}},
    {"NewMexicoSingleTwiceAMonthFilledBase",
     {"--income", "3000", "--frequency", "twice-a-month", "--status", "single", "--state",
      "New Mexico"},
     "188.5300",
     {LocalTax("0.0000")}},
    {"RhodeIslandMarriedMonthlyTwoExemptions",
     {"--income", "5000", "--frequency", "monthly", "--exemptions", "2", "--state", "Rhode Island"},
     "193.3800",
     {LocalTax("0.0000"), ExemptionAmount("441.6600")}},
    {"VermontSingleWeeklyWithAdditional",
     {"--income", "517", "--status", "single", "--state", "Vermont", "--state-additional", "2.50"},
     "19.9800",
     {LocalTax("0.0000")}},
    {"UtahWholeDollars", {"--income", "86.99", "--state", "Utah"}, "2.0000", {LocalTax("0.0000")}},
    // Virginia, Kentucky, South Carolina, Arkansas, Wisconsin, Oklahoma.
    {"VirginiaWholeDollars",
     {"--income", "500", "--exemptions", "1", "--state", "Virginia"},
     "20.0000",
     {TaxableWages("22700.0000")}},
    {"KentuckyCreditsPerExemption",
     {"--income", "250", "--exemptions", "2", "--frequency", "twice-a-month", "--state",
      "Kentucky"},
     "4.4800",
     {TaxableWages("5350.0000")}},
    {"SouthCarolinaByStateName",
     {"--income", "2500", "--exemptions", "2", "--frequency", "monthly", "--state",
      "South Carolina"},
     "115.4400",
     {TaxableWages("24075.0000")}},
    {"ArkansasStatusTable",
     {"--income", "2000", "--exemptions", "2", "--frequency", "monthly", "--state", "Arkansas",
      "--state-table", "3"},
     "75.6700",
     {TaxableWages("23000.0000")}},
    {"WisconsinMarriedOpenRow",
     {"--income", "1000", "--status", "married", "--frequency", "monthly", "--state", "Wisconsin"},
     "29.0000",
     {TaxableWages("12000.0000")}},
    {"OklahomaCapAndDependent",
     {"--income", "1000", "--frequency", "twice-a-month", "--state", "Oklahoma",
      "--state-dependents", "1"},
     "44.2200",
     {TaxableWages("15912.0000")}},
    {"OklahomaAdditionalNetsNegativeTax",
     {"--income", "10", "--state", "Oklahoma", "--state-dependents", "2", "--state-additional",
      "1"},
     "0.8800",
     {TaxableWages("-1223.0000")}},
    // West Virginia, Ohio, District of Columbia, New York, Oregon, North Dakota.
    {"WestVirginiaWeeklyRow3", {"--income", "500", "--state", "West Virginia"}, "18.1800"},
    {"WestVirginiaMonthlyDoubledBound",
     {"--income", "5000", "--state", "West Virginia", "--frequency", "monthly"},
     "231.2400"},
    {"OhioNegativeWagesNettedAgainstAdditional",
     {"--income", "10", "--exemptions", "4", "--state", "Ohio", "--state-additional", "1"},
     "0.6800"},
    {"DcSeparateFilerTable",
     {"--income", "100", "--state", "Dist of Columbia", "--state-table", "6"},
     "4.8500"},
    {"NewYorkSingleOnRow8Bound",
     {"--income", "3019.15", "--state", "New York", "--status", "single"},
     "203.9200"},
    // The two states that take a share of the federal tax: the federal tax confirms the inputs.
    {"OregonFederalTaxTimesExemptions",
     {"--income", "500", "--exemptions", "2", "--pre-tax", "5.49", "--state", "Oregon"},
     "25.8000",
     {FederalTax("40.0000")}},
    {"NorthDakotaShareOfFederal",
     {"--income", "624.50", "--status", "single", "--state", "North Dakota"},
     "14.0000",
     {FederalTax("100.0000")}},
};

// ValuesIn makes one test of each element of kCases, so a new row needs no other registration.
INSTANTIATE_TEST_SUITE_P(Cases, StateWithholdingCli, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
