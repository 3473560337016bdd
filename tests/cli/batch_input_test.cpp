// What the batch and the option reader make of unusual input: a byte-order mark, a column named
// twice, hostile values quoted in messages, and bytes that are not UTF-8 on their way into JSON.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/checked_output.h"
#include "cli/cli.h"
#include "cli/output.h"
#include "support/json_check.h"

namespace {

using qm::testing::JsonReader;

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

// A stream that collects what is written to it.
class Sink {
  public:
    Sink() : file_(open_memstream(&text_, &size_)) {}
    ~Sink() {
        if (file_ != nullptr) std::fclose(file_);
        std::free(text_);
    }
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

    std::FILE* file() const { return file_; }
    std::string take() {
        std::fclose(file_);
        file_ = nullptr;
        return std::string(text_, size_);
    }

  private:
    char* text_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* file_;
};

RunResult Batch(std::string input, bool json, std::size_t chunkSize = qm::cli::kBatchChunkSize) {
    std::FILE* in = fmemopen(input.data(), input.size(), "r");
    Sink out, err;
    RunResult run;
    {
        qm::cli::CheckedOutput checked(out.file());
        run.status = qm::cli::RunBatch(in, json, checked, err.file(), chunkSize);
        checked.flush();
    }
    std::fclose(in);
    run.out = out.take();
    run.err = err.take();
    return run;
}

// The whole tool in this process, with the arguments after the program name.
RunResult Cli(const std::vector<std::string>& args) {
    std::vector<const char*> argv{"quillmark-calc"};
    for (const auto& a : args)
        argv.push_back(a.c_str());
    static char nothing[] = "";
    std::FILE* in = fmemopen(nothing, 1, "r");
    Sink out, err;
    RunResult run;
    run.status =
        qm::cli::RunCli(static_cast<int>(argv.size()), argv.data(), in, out.file(), err.file());
    std::fclose(in);
    run.out = out.take();
    run.err = err.take();
    return run;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// A CSV field in quotes, with its quotes doubled.
std::string Quoted(const std::string& value) {
    std::string field = "\"";
    for (const char c : value) {
        if (c == '"') field += '"';
        field += c;
    }
    return field + '"';
}

TEST(BatchInput, AByteOrderMarkBeforeTheHeaderIsNotPartOfIt) {
    const std::string rows = "income,status,exemptions\n500,single,1\n";
    const RunResult plain = Batch(rows, false);
    ASSERT_EQ(plain.status, 0) << plain.err;
    // The mark split across reads as well.
    for (const std::size_t chunk : {1, 2, 3, 4, 4096}) {
        const RunResult marked = Batch("\xEF\xBB\xBF" + rows, false, chunk);
        EXPECT_EQ(marked.status, 0) << marked.err;
        EXPECT_EQ(marked.out, plain.out) << "chunk " << chunk;
    }
    // A mark and nothing else is still a file without a header.
    const RunResult onlyMark = Batch("\xEF\xBB\xBF", false);
    EXPECT_EQ(onlyMark.status, 2);
    EXPECT_NE(onlyMark.err.find("no header line"), std::string::npos) << onlyMark.err;
    // Elsewhere the same bytes are text like any other.
    const RunResult inside = Batch(
        "income,status\n\xEF\xBB\xBF"
        "500,single\n",
        false);
    EXPECT_EQ(inside.status, 1);
    EXPECT_NE(inside.out.find("line 2: --income: '\xEF\xBB\xBF"
                              "500' is not an amount of money"),
              std::string::npos)
        << inside.out;
    // Half a mark is not one: the column is unknown, and its bytes are shown escaped.
    const RunResult half = Batch("\xEF\xBBincome\n500\n", false);
    EXPECT_EQ(half.status, 2);
    EXPECT_EQ(half.err, "quillmark-calc: --batch: unknown column '\\xef\\xbbincome'\n");
}

TEST(BatchInput, AColumnNamedTwiceIsRefusedByName) {
    const RunResult run = Batch("income,state,status,state\n500,Ohio,single,0\n", false);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "quillmark-calc: --batch: the header names a column twice: 'state'\n");
    // The same in quotes is the same name.
    const RunResult quoted = Batch("income,\"income\"\n1,2\n", true);
    EXPECT_EQ(quoted.status, 2);
    EXPECT_NE(quoted.err.find("twice: 'income'"), std::string::npos) << quoted.err;
}

TEST(BatchInput, MessagesQuoteAtMostEightyCharactersWithControlsEscaped) {
    std::string accents;
    for (int i = 0; i < 100; ++i)
        accents += "\xC3\xA9";  // e acute: two bytes, one character
    struct Case {
        std::string value;
        std::string quoted;
    } cases[] = {
        {std::string(200, '7') + "x", "'" + std::string(80, '7') + "...'"},
        {std::string(80, 'x'), "'" + std::string(80, 'x') + "'"},
        {"a\x1b[31mb\tc\rd\ne\\f", "'a\\x1b[31mb\\tc\\rd\\ne\\\\f'"},
        {"del\x01\x7f", "'del\\x01\\x7f'"},
        // A character of another script stays; a stray byte and a cut-short character do not.
        {"caf\xC3\xA9 \xFF\xC3", "'caf\xC3\xA9 \\xff\\xc3'"},
        // The C1 control that starts a terminal command, written in UTF-8.
        {"\xC2\x9B"
         "2J",
         "'\\xc2\\x9b2J'"},
        {accents, "'" + accents.substr(0, 160) + "...'"},
    };
    for (const auto& c : cases) {
        const RunResult run = Cli({"--frequency", c.value});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(Lines(run.err).at(0),
                  "quillmark-calc: --frequency: " + c.quoted + " is not a pay frequency")
            << c.quoted;
    }
    // In a batch row the same, and the row's output stays one line.
    const RunResult batch =
        Batch("income,frequency\n500," + Quoted("week\nly\x1b" + std::string(100, 'y')) + "\n600," +
                  Quoted(std::string("nul\0", 4)) + "\n",
              false);
    EXPECT_EQ(batch.status, 1);
    const auto lines = Lines(batch.out);
    ASSERT_EQ(lines.size(), 3u) << batch.out;
    EXPECT_TRUE(lines[1].ends_with(",\"line 2: --frequency: 'week\\nly\\x1b" +
                                   std::string(72, 'y') + "...' is not a pay frequency\""))
        << lines[1];
    EXPECT_TRUE(lines[2].ends_with(",\"line 4: --frequency: 'nul\\x00' is not a pay frequency\""))
        << lines[2];
}

TEST(BatchInput, JsonStringsEscapeEveryByteThatIsNotUtf8) {
    struct Case {
        std::string text;
        std::string json;
    } cases[] = {
        {"plain", "\"plain\""},
        {"a\"b\\c/", "\"a\\\"b\\\\c/\""},
        {"\n\t\r\x01\x1f\x7f", "\"\\n\\t\\r\\u0001\\u001f\x7f\""},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
         "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\""},
        {"\xFF", "\"\\u00ff\""},
        {"\xC3", "\"\\u00c3\""},                                   // cut short at the end
        {"\xC3x", "\"\\u00c3x\""},                                 // cut short before text
        {"\xC0\xAF", "\"\\u00c0\\u00af\""},                        // overlong
        {"\xED\xA0\x80", "\"\\u00ed\\u00a0\\u0080\""},             // a surrogate
        {"\xF4\x90\x80\x80", "\"\\u00f4\\u0090\\u0080\\u0080\""},  // past U+10FFFF
        {"\x80\xBF", "\"\\u0080\\u00bf\""},                        // stray continuation bytes
        // Long enough for the eight-bytes-at-a-time path, with the bad byte in the middle.
        {"abcdefghij\xFEklmnopqrstu\xC3\xA9vwxyz012345",
         "\"abcdefghij\\u00feklmnopqrstu\xC3\xA9vwxyz012345\""},
    };
    for (const auto& c : cases) {
        std::string json;
        qm::cli::AppendJsonString(json, c.text);
        EXPECT_EQ(json, c.json);
        EXPECT_TRUE(JsonReader::ReadObject("{\"k\":" + json + "}")) << json;
    }
}

TEST(BatchInput, JsonLinesAreValidWhateverTheRowsHold) {
    const std::vector<std::string> hostile{
        "\xFF",
        "\xC0\xAF",
        "\xED\xA0\x80",
        "\xF4\x90\x80\x80",
        "\x01\x02\x1b[2J",
        "\x7f",
        "\"",
        "\\",
        "\xE2\x82",
        "\xC2\x85",
        "caf\xC3\xA9",
        std::string(300, '\x80'),
        "\xEF\xBB\xBF",
        "a\rb\nc",
    };
    const std::string header = "income,frequency,status,state,state-401k,exemptions";
    const std::vector<std::string> good{"500", "weekly", "single", "Ohio", "Y", "1"};
    std::string csv = header + "\n";
    int rows = 0;
    for (const auto& value : hostile) {
        for (std::size_t column = 0; column < good.size(); ++column, ++rows) {
            for (std::size_t i = 0; i < good.size(); ++i)
                csv += (i == 0 ? "" : ",") + Quoted(i == column ? value : good[i]);
            csv += "\n";
        }
    }
    csv += "500,weekly,single,Ohio,Y,1\n";
    ++rows;
    const RunResult run = Batch(csv, true);
    EXPECT_EQ(run.status, 1);
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(rows));
    int errors = 0;
    for (const auto& line : lines) {
        const auto members = JsonReader::ReadObject(line);
        ASSERT_TRUE(members) << line;
        if (const auto error = members->find("Error"); error != members->end()) {
            ++errors;
            EXPECT_TRUE(error->second.starts_with("line ")) << error->second;
        } else {
            EXPECT_EQ(members->at("Stub").substr(0, 12), "Gross Pay: \t");
        }
    }
    // Every value but the exemptions (which takes any text) was refused.
    EXPECT_EQ(errors, static_cast<int>(hostile.size()) * 5);
}

}  // namespace
