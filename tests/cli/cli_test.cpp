/*
 * Drives the command-line tool from outside: the tests start it through RunCalc with arguments and
 * sometimes standard input, then check its exit status, output and error text. Status 0 stands for
 * success, 2 for arguments or a batch header that cannot be used, and 1 for work that fails later,
 * such as a bad batch row, an amount out of range or a missing key file. Money is mostly read from
 * the --json output with JsonMoney, as text with four decimals. The tests share no state; those
 * that need a file write it to the temporary directory and remove it themselves.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string_view>

#include "support/run_calc.h"
#include "support/worked_example.h"

namespace {

using qm::testing::JsonMoney;
using qm::testing::RunCalc;

using qm::testing::kWorkedExampleStub;

TEST(Cli, WorkedExamplePrintsTheStubByteForByte) {
    const auto run = RunCalc({"--income", "500", "--status", "single", "--exemptions", "1"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, kWorkedExampleStub);
    EXPECT_EQ(run.err, "");
    // The same inputs by number, with the = form and a display-form amount.
    const auto same =
        RunCalc({"--income=$500.00", "--status=1", "--exemptions=1", "--frequency=0"});
    // The first run gave no --frequency, so equal output also pins 0 as the default.
    EXPECT_EQ(same.out, kWorkedExampleStub);
}

TEST(Cli, JsonCarriesEveryResultAndTheStub) {
    const auto run = RunCalc({"--income", "500", "--status", "single", "--exemptions", "1",
                              "--pre-fica", "600", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(JsonMoney(run.out, "FederalTax"), "0.0000");
    // The pre-FICA amount exceeds the pay and the result is not held at zero: 500 - 600 = -100,
    // and 7.65% of that is -7.65. The check then rises to 500 + 7.65 = 507.65, which also shows
    // that the 600 itself is not taken off the check.
    EXPECT_EQ(JsonMoney(run.out, "FicaTax"), "-7.6500");
    EXPECT_EQ(JsonMoney(run.out, "AllowanceAmount"), "51.9200");
    EXPECT_EQ(JsonMoney(run.out, "CheckAmount"), "507.6500");
    EXPECT_NE(run.out.find("\"PeriodsPerYear\":52,\"PayFrequency\":0,\"FilingStatus\":1,"
                           "\"StateCode\":0"),
              std::string::npos);
    // The stub's tabs and line breaks must appear as two-character JSON escapes, not as raw
    // control characters inside the string.
    EXPECT_NE(run.out.find("\"Stub\":\"Gross Pay: \\t$500.00\\n401(k) Ded: "), std::string::npos);
    EXPECT_EQ(run.out.back(), '\n');

    const auto example =
        RunCalc({"--income", "500", "--status", "2", "--exemptions", "1", "--json"});
    // Status 2 gives the same federal tax as single does in the batch test below, on taxable wages
    // of 500 - 51.92 = 448.08.
    EXPECT_EQ(JsonMoney(example.out, "FederalTax"), "59.5600");
    EXPECT_EQ(JsonMoney(example.out, "FederalTaxableWages"), "448.0800");
    // Rates are bare JSON numbers without padded decimals, while money fields are quoted strings
    // with four.
    EXPECT_NE(example.out.find("\"Rate401k\":0,\"LocalTaxRate\":0,"), std::string::npos);
}

TEST(Cli, LocalTaxRateAndBase) {
    // 1% of 333.33 keeps four decimals; less a 6% 401(k) (19.9998) it is 3.133302.
    const struct {
        const char* base;
        const char* tax;
    } cases[] = {{"1", "3.3333"}, {"2", "3.1333"}, {"0", "0.0000"}};
    // Base 0 gives no local tax even with the rate at 1. Base 1 ignores the 401(k), and base 2
    // takes it off first: 333.33 - 19.9998 = 313.3302.
    for (const auto& c : cases) {
        const auto run = RunCalc({"--income", "333.33", "--local-rate", "1", "--local-base", c.base,
                                  "--401k", "6", "--json"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(JsonMoney(run.out, "LocalTax"), c.tax) << "base " << c.base;
    }
}

// A bad row costs only itself: its output line carries the message, the rows after it are still
// calculated, and the run ends with status 1.
TEST(Cli, BatchRunsEveryRowAndReportsTheBadOne) {
    const std::string csv =
        "income,frequency,status,exemptions,state\n"
        "500,weekly,single,1,No State\n"
        "\"$2,000.00\",monthly,married,2,0\n"
        "\n"
        "700,fortnightly,single,0,0\n"
        "800,0,0\n"
        "900,bonus,married,0,0\n";
    const auto run = RunCalc({"--batch", "-"}, csv);
    EXPECT_EQ(run.status, 1);
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < run.out.size();) {
        const auto end = run.out.find('\n', at);
        lines.push_back(run.out.substr(at, end - at));
        at = end + 1;
    }
    ASSERT_EQ(lines.size(), 6u) << run.out;
    EXPECT_EQ(lines[0].substr(0, 30), "AllowanceAmount,AdjustedWages,");
    EXPECT_TRUE(lines[0].ends_with(
        ",TotalDeductions,CheckAmount,Rate401k,LocalTaxRate,PeriodsPerYear,PayFrequency,"
        "FilingStatus,StateCode,Error"))
        << lines[0];
    // The amounts tie together: 31.00 + 7.25 = 38.25 of FICA, plus 59.56 of federal tax, is 97.81
    // of deductions, and 500 - 97.81 = 402.19. The final comma leaves the Error column empty.
    EXPECT_EQ(lines[1],
              "51.9200,500.0000,448.0800,500.0000,0.0000,0.0000,0.0000,59.5600,38.2500,31.0000,"
              "7.2500,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,97.8100,402.1900,0,0,52,0,1,0,");
    // The quoted $2,000.00 has to stay one field despite its comma, or the row would have six
    // fields and fail.
    EXPECT_NE(lines[2].find("2000.0000,0.0000,0.0000,0.0000,151.8000"), std::string::npos);
    EXPECT_EQ(lines[3].substr(lines[3].find('"')),
              "\"line 5: --frequency: 'fortnightly' is not a pay frequency\"");
    EXPECT_EQ(lines[4].substr(lines[4].find('"')), "\"line 6: expected 5 fields, found 3\"");
    EXPECT_NE(lines[5].find(",252.0000,"), std::string::npos);  // 28% of 900
}

// The file ends its lines with CRLF, and the carriage return must not cling to the last column:
// 402.19 is the check for one exemption. A bad row becomes an object that holds only Error, in
// that row's place in the output.
TEST(Cli, BatchAsJsonLinesFromAFile) {
    const std::string path = ::testing::TempDir() + "quillmark_batch.csv";
    std::ofstream(path) << "income,status,exemptions\r\n500,single,1\r\nabc,single,1\r\n";
    const auto run = RunCalc({"--batch", path, "--json"});
    std::remove(path.c_str());
    EXPECT_EQ(run.status, 1);
    const auto split = run.out.find('\n');
    ASSERT_NE(split, std::string::npos);
    EXPECT_EQ(JsonMoney(run.out.substr(0, split), "CheckAmount"), "402.1900");
    EXPECT_EQ(run.out.substr(split + 1),
              "{\"Error\":\"line 3: --income: 'abc' is not an amount of money\"}\n");
}

TEST(Cli, UsageErrorsNameTheOption) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--salary", "5"}, "unknown option '--salary'"},
        {{"--income", "five hundred"}, "--income: 'five hundred' is not an amount of money"},
        {{"--frequency", "7"}, "--frequency: '7' is not a pay frequency"},
        {{"--status", "widowed"}, "--status: 'widowed' is not a filing status"},
        {{"--state", "Massachusetts"}, "--state: 'Massachusetts' is not a state code"},
        {{"--state-401k", "yes"}, "--state-401k: 'yes' is not Y or N"},
        {{"--local-base", "6"}, "--local-base: '6' is not a wage base from 0 to 5"},
        // The exemptions box takes 0 to 999 and no sign: -1 once changed Wisconsin's withholding.
        {{"--exemptions", "-1"}, "--exemptions: '-1' is not a whole number from 0 to 999"},
        {{"--exemptions", "1000"}, "--exemptions: '1000' is not a whole number from 0 to 999"},
        {{"--exemptions", "40000"}, "--exemptions: '40000' is not a whole number from 0 to 999"},
        {{"--state-dependents", "100"}, "--state-dependents: '100' is not a whole number"},
        {{"--state-table", "-1"}, "--state-table: '-1' is not a state status from 0 to 9"},
        {{"--income"}, "--income needs a value"},
        {{"--encipher"}, "--unseal need --key-file FILE"},
        {{"--seal", "--decipher"}, "cannot be used together"},
        {{"stray"}, "unexpected argument 'stray'"},
    };
    for (const auto& c : cases) {
        // Each case must end with status 2 and leave standard output empty. Messages are matched
        // as parts, so the wording around them may change without breaking this test.
        const auto run = RunCalc(c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // A bad header ends the whole run with status 2, unlike a bad row, which is reported in the
    // output with status 1.
    const auto header = RunCalc({"--batch", "-"}, "income,salary\n1,2\n");
    EXPECT_EQ(header.status, 2);
    EXPECT_NE(header.err.find("unknown column 'salary'"), std::string::npos);
}

// A bidirectional control in a value or a file name would reorder the rest of the message on
// the terminal: each is shown as its code.
TEST(Cli, BidirectionalControlsInMessagesAreEscaped) {
    const std::string rlo = "\xE2\x80\xAE";  // U+202E RIGHT-TO-LEFT OVERRIDE
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--state", "Ohio" + rlo + "oidar"}, "--state: 'Ohio\\u202eoidar' is not a state code"},
        {{"--status", "\xE2\x81\xA6x\xD8\x9C"}, "--status: '\\u2066x\\u061c' is not a filing"},
        {{"stray" + rlo}, "unexpected argument 'stray\\u202e'"},
        {{"--salary" + rlo}, "unknown option '--salary\\u202e'"},
        {{"--batch", "/nowhere/" + rlo + "vsc.pay"}, "cannot read '/nowhere/\\u202evsc.pay'"},
        {{"--seal", "--key-file", "/nowhere/" + rlo + "txt.key"},
         "cannot read the key file '/nowhere/\\u202etxt.key': No such file"},
    };
    for (const auto& c : cases) {
        const auto run = RunCalc(c.args);
        // Any failure status will do, because the cases mix usage errors, which end with 2, and
        // unreadable files, where a missing key file ends with 1.
        EXPECT_NE(run.status, 0) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // The match above finds the escaped form; this makes sure the raw bytes do not also appear
        // elsewhere in the text, for instance where the value is mentioned again.
        EXPECT_EQ(run.err.find(rlo), std::string::npos) << run.err;
    }
}

TEST(Cli, ExemptionsTakeWhatTheBoxTakes) {
    // The ends of the range, and a text that is not a number, which counts 0 as in the box.
    const auto none = RunCalc({"--income", "500", "--exemptions", "0"});
    for (const char* value : {"0", "15", "999", "none", ""}) {
        const auto run = RunCalc({"--income", "500", "--exemptions", value});
        EXPECT_EQ(run.status, 0) << value << ": " << run.err;
        // string_view makes this compare the text; == on two const char* would compare addresses.
        if (std::string_view(value) == "none" || std::string_view(value).empty()) {
            EXPECT_EQ(run.out, none.out) << value;
        }
    }
}

TEST(Cli, AmountsOutOfRangeAreRefusedNotPrinted) {
    const auto run = RunCalc({"--income", "900000000000000", "--401k", "500"});
    // Status 1 and not the usage status 2: the amount is refused in the calculation, where 500% of
    // 900,000,000,000,000 would be 4,500,000,000,000,000.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("out of range"), std::string::npos);
}

TEST(Cli, CipherRoundTripWithAKeyFile) {
    const std::string keyPath = ::testing::TempDir() + "quillmark_key.txt";
    std::ofstream(keyPath) << "k\n";
    const auto sealed = RunCalc({"--encipher", "--key-file", keyPath}, "Gross Pay: \t$500.00\n");
    EXPECT_EQ(sealed.status, 0);
    // The cipher text is pinned because a round trip alone would not notice a change that made
    // stubs enciphered before it unreadable.
    EXPECT_EQ(sealed.out, "AW>c`cMquSifqK`fMyLD[GlAa_W");
    // The line break added after the cipher text must be ignored, while the tab and line break of
    // the stub itself come back.
    const auto opened = RunCalc({"--decipher", "--key-file", keyPath}, sealed.out + "\n");
    EXPECT_EQ(opened.out, "Gross Pay: \t$500.00\n");
    std::remove(keyPath.c_str());
    // The key file has just been removed, so the same path now serves as the missing file. Both
    // earlier runs need it, so the removal cannot move up.
    const auto missing = RunCalc({"--decipher", "--key-file", keyPath}, "abc");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("cannot read the key file"), std::string::npos);
}

TEST(Cli, HelpAndVersion) {
    const auto help = RunCalc({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--income TEXT"), std::string::npos);
    const auto version = RunCalc({"--version"});
    EXPECT_EQ(version.status, 0);
    // rfind from position 0 can match only at the start, so this tests the prefix and leaves the
    // version number free.
    EXPECT_EQ(version.out.rfind("quillmark-calc ", 0), 0u);
}

}  // namespace

namespace {

TEST(Cli, BatchQuotedFieldsAllReadBack) {
    // Every field quoted, in the header and the rows: each must keep its own text.
    const std::string csv =
        "\"income\",\"frequency\",\"status\",\"exemptions\",\"pre-tax\",\"pre-fica\",\"401k\","
        "\"state\"\n"
        "\"$1,000.00\",\"monthly\",\"single\",\"2\",\"12.5\",\"7.25\",\"3\",\"No State\"\n";
    const auto run = qm::testing::RunCalc({"--batch", "-", "--json"}, csv);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(qm::testing::JsonMoney(run.out, "GrossPay"), "1000.0000");
    EXPECT_EQ(qm::testing::JsonMoney(run.out, "NonTaxableAmount"), "12.5000");
    EXPECT_EQ(qm::testing::JsonMoney(run.out, "PreFicaAmount"), "7.2500");
    // The later columns show that no field shifted or merged with its neighbour: 3% of 1000 is
    // 30.00, and two exemptions at 225.00 a month make 450.00.
    EXPECT_EQ(qm::testing::JsonMoney(run.out, "Deduction401k"), "30.0000");
    EXPECT_EQ(qm::testing::JsonMoney(run.out, "AllowanceAmount"), "450.0000");
}

}  // namespace

namespace {

TEST(Cli, EveryStateFrequencyAndStatusCalculates) {
    // 42 state codes x 5 frequencies x 3 statuses in one batch: no row may fail.
    std::string csv = "income,frequency,status,exemptions,state,state-special,401k,pre-tax\n";
    int rows = 0;
    // This gives 42 x 5 x 3 = 630 rows. The count steps beside status in the innermost loop, so it
    // rises once for each line added.
    for (int state = 0; state < 42; ++state)
        for (int frequency = 0; frequency < 5; ++frequency)
            for (int status = 0; status < 3; ++status, ++rows)
                csv += "1234.56," + std::to_string(frequency) + "," + std::to_string(status) +
                       ",2," + std::to_string(state) + ",55,4,25\n";
    const auto run = qm::testing::RunCalc({"--batch", "-"}, csv);
    // A failure shows only the first 2000 characters, as the whole output runs to hundreds of
    // lines.
    EXPECT_EQ(run.status, 0) << run.out.substr(0, 2000);
    int lines = 0;
    for (const char c : run.out)
        lines += c == '\n';
    // One line per row and one for the header, 631 in all; failed rows have a line too, so the
    // count alone does not prove success.
    EXPECT_EQ(lines, rows + 1);
    // A failed row's Error column is quoted and starts with its line number, so this text appears
    // only when a row has failed.
    EXPECT_EQ(run.out.find(",\"line"), std::string::npos);
}

}  // namespace
