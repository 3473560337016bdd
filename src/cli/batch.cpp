#include "cli/batch.h"

#include <deque>
#include <vector>

#include "cli/checked_output.h"
#include "cli/cli.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/run_one.h"

namespace qm::cli {

namespace {

// Splits CSV text into records: fields separated by commas, optionally in double quotes with ""
// for a quote; records end at LF or CRLF outside quotes.
class CsvReader {
  public:
    explicit CsvReader(std::string_view text) : text_(text) {}

    // The next record's fields; false at the end. line() is the line the record started on.
    bool next(std::vector<std::string_view>& fields) {
        fields.clear();
        if (pos_ >= text_.size()) return false;
        line_ = nextLine_;
        std::size_t field = 0;
        for (;;) {
            if (field >= scratch_.size()) scratch_.emplace_back();
            if (pos_ < text_.size() && text_[pos_] == '"') {
                std::string& buf = scratch_[field];
                buf.clear();
                ++pos_;
                while (pos_ < text_.size()) {
                    const char c = text_[pos_++];
                    if (c == '"') {
                        if (pos_ < text_.size() && text_[pos_] == '"') {
                            buf.push_back('"');
                            ++pos_;
                        } else {
                            break;
                        }
                    } else {
                        if (c == '\n') ++nextLine_;
                        buf.push_back(c);
                    }
                }
                // Anything between the closing quote and the separator is kept as typed.
                while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\n' &&
                       text_[pos_] != '\r')
                    buf.push_back(text_[pos_++]);
                fields.push_back(buf);
            } else {
                const std::size_t start = pos_;
                while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\n' &&
                       text_[pos_] != '\r')
                    ++pos_;
                fields.push_back(text_.substr(start, pos_ - start));
            }
            ++field;
            if (pos_ < text_.size() && text_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
            if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
            ++nextLine_;
            return true;
        }
    }
    int line() const { return line_; }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 0;
    int nextLine_ = 1;
    std::deque<std::string> scratch_;  // a deque: growing it keeps earlier fields in place
};

bool Flush(std::string& buffer, CheckedOutput& out) {
    const bool ok = out.write(buffer);
    buffer.clear();
    return ok;
}

}  // namespace

bool ReadAll(const std::string& path, std::FILE* stdinFile, std::string& text) {
    std::FILE* f = path == "-" ? stdinFile : std::fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    char chunk[1 << 16];
    std::size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        text.append(chunk, n);
    const bool ok = std::ferror(f) == 0;
    if (f != stdinFile) std::fclose(f);
    return ok;
}

int RunBatch(std::string_view text, bool json, CheckedOutput& out, std::FILE* err) {
    CsvReader reader(text);
    std::vector<std::string_view> fields;
    if (!reader.next(fields)) {
        std::fputs("quillmark-calc: --batch: the file has no header line\n", err);
        return kExitUsage;
    }
    std::vector<InputOption> columns;
    for (const auto name : fields) {
        const auto option = InputOptionNamed(name);
        if (!option) {
            const std::string message =
                "quillmark-calc: --batch: unknown column '" + std::string(name) + "'\n";
            std::fputs(message.c_str(), err);
            return kExitUsage;
        }
        columns.push_back(*option);
    }

    std::string buffer;
    buffer.reserve(1 << 20);
    if (!json) AppendCsvHeader(buffer);
    int status = kExitOk;
    const auto fail = [&](std::string message) {
        status = kExitFailed;
        message.insert(0, "line " + std::to_string(reader.line()) + ": ");
        if (json) {
            AppendJsonError(buffer, message);
            buffer.push_back('\n');
        } else {
            AppendCsvError(buffer, message);
        }
    };

    while (reader.next(fields)) {
        if (fields.size() == 1 && fields[0].empty()) continue;  // blank line
        if (fields.size() != columns.size()) {
            fail("expected " + std::to_string(columns.size()) + " fields, found " +
                 std::to_string(fields.size()));
        } else {
            CalcRequest request;
            std::optional<std::string> problem;
            for (std::size_t i = 0; i < columns.size() && !problem; ++i)
                problem = ApplyOption(request, columns[i], fields[i]);
            if (problem) {
                fail(std::move(*problem));
            } else if (Outcome outcome = RunOne(request); !outcome.error.empty()) {
                fail(std::move(outcome.error));
            } else if (json) {
                AppendJson(buffer, outcome.result, request.worksheet.stateCode, true);
                buffer.push_back('\n');
            } else {
                AppendCsvRow(buffer, outcome.result, request.worksheet.stateCode);
            }
        }
        if (buffer.size() > (1 << 20) - 4096 && !Flush(buffer, out)) break;
    }
    Flush(buffer, out);
    return status;
}

}  // namespace qm::cli
