// The year of pay through the command line: --ytd-wages, --extra-federal, --year and --net, and
// their batch columns.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/json_check.h"
#include "support/run_calc.h"

namespace qm::testing {
namespace {

// getline treats the line break as an end, not a separator, so output ending in a break gives no
// empty last element, and the size is the number of lines printed.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Follows social security across the 68,400 wage base. With the header at index 0, lines[n] is
// check n.
TEST(YearCli, WeeklyChecksOf2000StopSocialSecurityInCheck35) {
    const auto run = RunCalc({"--income", "2000", "--frequency", "weekly", "--year"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 54u);  // header, 52 checks, total
    EXPECT_EQ(lines[0],
              "Check,GrossPay,FederalTax,SocialSecurityTax,MedicareTax,StateTax,LocalTax,"
              "TotalDeductions,CheckAmount,YtdGross,YtdSocialSecurityTax");
    // The last check taxed in full: 34 x 2000 = 68000 of wages, and 34 x 124.00 = 4216.00 of tax.
    EXPECT_EQ(lines[34],
              "34,2000.0000,428.8800,124.0000,29.0000,0.0000,0.0000,581.8800,"
              "1418.1200,68000.0000,4216.0000");
    // Only 400 is left under the base, and 6.2% of it is 24.80. The deductions fall to 482.68 and
    // the check grows to 1517.32.
    EXPECT_EQ(lines[35],
              "35,2000.0000,428.8800,24.8000,29.0000,0.0000,0.0000,482.6800,"
              "1517.3200,70000.0000,4240.8000");
    EXPECT_EQ(lines[36],
              "36,2000.0000,428.8800,0.0000,29.0000,0.0000,0.0000,457.8800,"
              "1542.1200,72000.0000,4240.8000");
    // 52 x 428.88 = 22301.76 and 52 x 29.00 = 1508.00. The last two columns repeat the year's
    // gross and social security.
    EXPECT_EQ(lines[53],
              "Total,104000.0000,22301.7600,4240.8000,1508.0000,0.0000,0.0000,"
              "28050.5600,75949.4400,104000.0000,4240.8000");
}

TEST(YearCli, ChecksOfEachFrequencyAndWagesBeforeTheFirst) {
    struct Case {
        const char* frequency;
        std::size_t checks;
    };
    // The wage base is a yearly one, so the same two social security amounts are expected at each
    // frequency; only the number of checks changes.
    for (const Case c : {Case{"weekly", 52}, Case{"every-two-weeks", 26}, Case{"twice-a-month", 24},
                         Case{"monthly", 12}}) {
        const auto run = RunCalc(
            {"--income", "5000", "--frequency", c.frequency, "--year", "--ytd-wages", "60000"});
        ASSERT_EQ(run.status, 0) << run.err;
        const auto lines = Lines(run.out);
        // The header and the total line add two.
        ASSERT_EQ(lines.size(), c.checks + 2) << c.frequency;
        // 8,400 of wages left under the base: 310.00 then 210.80 of social security.
        EXPECT_NE(lines[1].find(",310.0000,"), std::string::npos) << lines[1];
        EXPECT_NE(lines[2].find(",210.8000,"), std::string::npos) << lines[2];
        // The commas on both sides match a whole field, here the social security column of the
        // total.
        EXPECT_NE(lines.back().find(",520.8000,"), std::string::npos) << lines.back();
        // The year-to-date column at the line's end counts only the tax of these checks. The 60000
        // earned before uses up the base, but its own 3720.00 of tax is not added.
        EXPECT_TRUE(lines.back().ends_with(",520.8000")) << lines.back();
    }
}

TEST(YearCli, JsonHoldsTheChecksAndTheTotal) {
    const auto run = RunCalc({"--income", "6000", "--frequency", "monthly", "--year", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto members = JsonReader::ReadObject(run.out);
    ASSERT_TRUE(members) << run.out;
    // rfind with position 0 matches only at the very start. The check number is a JSON number,
    // while the amounts are strings.
    EXPECT_EQ(run.out.rfind("{\"checks\":[{\"Check\":1,\"GrossPay\":\"6000.0000\",", 0), 0u);
    EXPECT_NE(run.out.find("{\"Check\":12,\"GrossPay\":\"6000.0000\",\"FederalTax\":"),
              std::string::npos);
    EXPECT_NE(run.out.find("\"total\":{\"GrossPay\":\"72000.0000\","), std::string::npos);
    // 12 x 6000 is 72000, over the base, so the year ends at 6.2% of 68400, which is 4240.80.
    EXPECT_NE(run.out.find("\"YtdSocialSecurityTax\":\"4240.8000\"}}\n"), std::string::npos);
}

TEST(YearCli, RefusedCombinationsAreUsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"--income", "500", "--frequency", "bonus", "--year"},
        {"--year", "--net", "400"},
        {"--year", "--batch", "-"},
        {"--net", "400", "--income", "500"},
        {"--net", "four hundred"},
        {"--ytd-wages", "-1", "--income", "500"},
        {"--extra-federal", "-0.01", "--income", "500"},
        {"--ytd-wages", "lots", "--income", "500"},
    };
    for (const auto& args : cases) {
        const auto run = RunCalc(args);
        // Status 2 marks arguments that cannot be used, against 1 for a run that fails later. The
        // message prints the first two arguments, so each case needs at least two.
        EXPECT_EQ(run.status, 2) << args[0] << " " << args[1];
        EXPECT_TRUE(run.out.empty());
        EXPECT_FALSE(run.err.empty());
    }
}

TEST(NetCli, PrintsTheCheckOfTheSmallestGross) {
    // 500.00 less 59.56 federal, 31.00 social security and 7.25 Medicare leaves 402.19.
    const auto run = RunCalc({"--net", "402.19", "--status", "single", "--exemptions", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind("Gross Pay: \t$500.00\n", 0), 0u);
    EXPECT_NE(run.out.find(" Check Amt: \t$402.19\n"), std::string::npos);
    // One cent more of net pay needs one cent more of gross, which shows that the search works to
    // the cent.
    const auto more =
        RunCalc({"--net", "402.20", "--status", "single", "--exemptions", "1", "--json"});
    ASSERT_EQ(more.status, 0) << more.err;
    EXPECT_EQ(JsonMoney(more.out, "GrossPay"), "500.0100");
}

TEST(NetCli, NoGrossReachingTheAmountFails) {
    // The arguments are well formed, so this is status 1 and not a usage error: the amount is
    // twice the highest gross tried.
    const auto run = RunCalc({"--net", "2000000000"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("no gross pay up to $1,000,000,000.00 gives a check of "
                           "$2,000,000,000.00"),
              std::string::npos)
        << run.err;
}

TEST(YtdCli, JsonAddsTheWagesOnlyWhenGiven) {
    const auto plain = RunCalc({"--income", "2000", "--json"});
    EXPECT_EQ(plain.out.find("YtdWages"), std::string::npos);
    EXPECT_EQ(plain.out.find("SocialSecurityWages"), std::string::npos);
    const auto run = RunCalc({"--income", "2000", "--ytd-wages", "67000", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(JsonReader::ReadObject(run.out)) << run.out;
    EXPECT_EQ(JsonMoney(run.out, "YtdWages"), "67000.0000");
    // 68400 less 67000 leaves 1400, taxed at 6.2% for 86.80. Medicare has no such limit: 29.00 on
    // the full 2000 brings FicaTax to 115.80.
    EXPECT_EQ(JsonMoney(run.out, "SocialSecurityWages"), "1400.0000");
    EXPECT_EQ(JsonMoney(run.out, "SocialSecurityTax"), "86.8000");
    EXPECT_EQ(JsonMoney(run.out, "FicaTax"), "115.8000");
}

TEST(YtdCli, ExtraFederalIsOnTheFederalLineOfTheStub) {
    const auto run = RunCalc(
        {"--income", "500", "--status", "single", "--exemptions", "1", "--extra-federal", "20"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The extra 20 joins the 59.56 calculated, and the check drops by the same 20 from 402.19 to
    // 382.19.
    EXPECT_NE(run.out.find("Federal Tax: \t$79.56\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" Check Amt: \t$382.19\n"), std::string::npos) << run.out;
}

TEST(YtdCli, BatchColumnsPerRow) {
    const auto run = RunCalc({"--batch", "-"},
                             "income,ytd-wages,extra-federal\n"
                             "2000,0,\n"
                             "2000,67000,10\n"
                             "2000,x,0\n");
    // One refused row makes the whole run fail, yet the other rows are still printed. The empty
    // extra-federal cell of the first row is accepted.
    EXPECT_EQ(run.status, 1);
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find(",StateCode,YtdWages,SocialSecurityWages,Error"), std::string::npos);
    EXPECT_NE(lines[1].find(",124.0000,29.0000,"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find(",0.0000,2000.0000,"), std::string::npos) << lines[1];
    // 438.88 is the 428.88 calculated plus the extra 10; 115.80 is 86.80 plus 29.00.
    EXPECT_NE(lines[2].find(",438.8800,115.8000,86.8000,29.0000,"), std::string::npos) << lines[2];
    EXPECT_NE(lines[2].find(",67000.0000,1400.0000,"), std::string::npos) << lines[2];
    // A refused row keeps the columns of the others.
    EXPECT_EQ(lines[3].rfind(std::string(27, ',') + "\"line 4: --ytd-wages:", 0), 0u) << lines[3];
}

}  // namespace
}  // namespace qm::testing
