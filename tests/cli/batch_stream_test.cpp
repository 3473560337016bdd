// The batch reader reads its input a chunk at a time: rows, quoted fields and line breaks that
// straddle a chunk boundary must come out exactly as when the whole input is one chunk.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "cli/batch.h"
#include "cli/checked_output.h"

namespace {

struct BatchRun {
    int status = -1;
    std::string out;
    std::string err;
};

BatchRun Stream(const std::string& input, bool json, std::size_t chunkSize) {
    BatchRun run;
    std::FILE* in = fmemopen(const_cast<char*>(input.data()), input.size(), "r");
    char* outText = nullptr;
    std::size_t outSize = 0;
    char* errText = nullptr;
    std::size_t errSize = 0;
    std::FILE* out = open_memstream(&outText, &outSize);
    std::FILE* err = open_memstream(&errText, &errSize);
    qm::cli::CheckedOutput checked(out);
    run.status = qm::cli::RunBatch(in, json, checked, err, chunkSize);
    checked.flush();
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
    run.out.assign(outText, outSize);
    run.err.assign(errText, errSize);
    std::free(outText);
    std::free(errText);
    return run;
}

// Line from of the text, with its line break.
std::string Line(const std::string& text, int from) {
    std::size_t at = 0;
    for (int i = 0; i < from; ++i)
        at = text.find('\n', at) + 1;
    return text.substr(at, text.find('\n', at) + 1 - at);
}

TEST(BatchStream, ChunkBoundariesDoNotChangeTheOutput) {
    // Quoted multi-line fields, CRLF and lone CR line breaks, an escaped quote, a blank line, a
    // last row without a line break: 150 rows, far more than the small chunks below.
    std::string csv = "\"income\",frequency,status,exemptions,state\r\n";
    for (int i = 0; i < 30; ++i) {
        csv += "\"$1,234.56\",weekly,single,2,Ohio\r\n";
        csv += "500,\"week\nly\",single,1,0\n";     // a bad value holding a line break
        csv += "\"8\"\"7\",monthly,married,0,4\r";  // a lone CR ends a row too
        csv += "700,monthly,\"married\"x,3,0\n";
        csv += "800,monthly,single,3,\"New\r\nYork\"\n";
        csv += "\n";
    }
    csv += "900,bonus,married,0,0";
    const BatchRun whole = Stream(csv, false, csv.size() + 1);
    EXPECT_EQ(whole.status, 1);
    for (const char* message : {
             ",\"line 3: --frequency: 'week\\nly' is not a pay frequency\"\n",
             ",\"line 5: --income: '8\"\"7' is not an amount of money\"\n",
             ",\"line 6: --status: 'marriedx' is not a filing status\"\n",
             ",\"line 7: --state: 'New\\r\\nYork' is not a state code",
             ",\"line 11: --frequency: 'week\\nly' is not a pay frequency\"\n",
             ",\"line 235: --frequency: 'week\\nly' is not a pay frequency\"\n",
         })
        EXPECT_NE(whole.out.find(message), std::string::npos) << message;
    // The last row, without a line break: bonus, 28% of 900.
    EXPECT_TRUE(
        whole.out.ends_with(",252.0000,68.8500,55.8000,13.0500,0.0000,0.0000,0.0000,0.0000,"
                            "0.0000,0.0000,320.8500,579.1500,0,0,0,4,0,0,\n"));
    EXPECT_EQ(whole.err, "");

    for (const bool json : {false, true}) {
        const BatchRun reference = Stream(csv, json, csv.size() + 1);
        for (const std::size_t chunk : {1, 2, 3, 5, 7, 16, 31, 64, 100, 4096}) {
            const BatchRun run = Stream(csv, json, chunk);
            EXPECT_EQ(run.status, reference.status) << chunk;
            EXPECT_EQ(run.out, reference.out) << "chunk " << chunk << (json ? " json" : " csv");
            EXPECT_EQ(run.err, "");
        }
    }
    // The text entry point reads the same way.
    std::FILE* sink = std::fopen("/dev/null", "w");
    qm::cli::CheckedOutput out(sink);
    EXPECT_EQ(qm::cli::RunBatch(csv, false, out, sink), 1);
    std::fclose(sink);
}

TEST(BatchStream, AnOverlongRowFailsAloneAndIsNotKept) {
    std::string csv = "income,exemptions\n500,\"";
    csv.append(qm::cli::kBatchRowMax + 10, 'x');
    csv += "\"\n600,1\n";
    const BatchRun run = Stream(csv, true, qm::cli::kBatchChunkSize);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(Line(run.out, 0), "{\"Error\":\"line 2: the row is longer than " +
                                    std::to_string(qm::cli::kBatchRowMax) + " bytes\"}\n");
    EXPECT_NE(Line(run.out, 1).find("\"GrossPay\":\"600.0000\""), std::string::npos);
}

}  // namespace

namespace {

TEST(BatchStream, AnOverlongRowWithoutQuotesFailsAloneWhereverTheReadsEnd) {
    // Commas and plain text past the limit, then a quote inside a field (text, not the start of a
    // quoted part) just before the line break: the next row must still be read as a row.
    std::string csv = "income,exemptions\n500,";
    for (std::size_t n = 0; n < qm::cli::kBatchRowMax + 100; n += 8)
        csv += "1234567,";
    csv += "x\"y\n600,1\n";
    const std::string alone = Line(Stream("income,exemptions\n600,1\n", false, 4096).out, 1);
    for (const std::size_t chunk :
         {qm::cli::kBatchChunkSize, std::size_t{4096}, std::size_t{999}}) {
        const BatchRun run = Stream(csv, false, chunk);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(Line(run.out, 1).find("\"line 2: the row is longer than"), std::string::npos)
            << chunk;
        EXPECT_EQ(Line(run.out, 2), alone);
    }
}

}  // namespace

namespace {

// A quote left open at the end of the input took the rest of the file into one field, and the
// row was reported as "expected 2 fields, found 1". It is reported as the quote not closed, with
// where it opened, whatever the chunks.
TEST(BatchStream, AQuoteLeftOpenAtTheEndSaysWhereItOpened) {
    struct Case {
        std::string csv;
        std::string error;
    } cases[] = {
        {"income,exemptions\n500,1\n600,\"1\n",
         "line 3: the quote opened at line 3, column 5 is not closed"},
        {"income,exemptions\n500,1\n\"600\n700,1\n",
         "line 3: the quote opened at line 3, column 1 is not closed"},
        {"income,exemptions\n600,\"say \"\"one\"\"\nand more",
         "line 2: the quote opened at line 2, column 5 is not closed"},
        {"income,exemptions\n600,1\r\n700,2,\"x\ny\nz",
         "line 3: the quote opened at line 3, column 7 is not closed"},
    };
    for (const Case& c : cases) {
        for (const std::size_t chunk : {qm::cli::kBatchChunkSize, std::size_t{3}}) {
            const BatchRun run = Stream(c.csv, true, chunk);
            EXPECT_EQ(run.status, 1) << c.csv;
            EXPECT_NE(run.out.find("{\"Error\":\"" + c.error + "\"}\n"), std::string::npos)
                << c.csv << "\n"
                << run.out;
            EXPECT_EQ(run.out.find("fields, found"), std::string::npos) << run.out;
        }
    }
    // A quote closed before the end is a field like any other.
    const BatchRun closed = Stream("income,exemptions\n\"600\",\"1\"", true, 3);
    EXPECT_EQ(closed.status, 0) << closed.out;
    // In the header, the run stops there.
    const BatchRun header = Stream("income,\"exemptions\n", false, 4096);
    EXPECT_EQ(header.status, 2);
    EXPECT_NE(header.err.find("the quote opened at line 1, column 8 is not closed"),
              std::string::npos)
        << header.err;
}

}  // namespace
