#include "cli/batch.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "cli/checked_output.h"
#include "cli/cli.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/run_one.h"

namespace qm::cli {

namespace {

// Where the reader takes its bytes from: a file read piece by piece, or a text in memory.
class ChunkSource {
  public:
    virtual ~ChunkSource() = default;
    // Up to size bytes into to; 0 at the end of the input or on a read error.
    virtual std::size_t read(char* to, std::size_t size) = 0;
    // Why reading stopped early; empty at a normal end.
    virtual std::string failure() const { return {}; }
};

class FileSource final : public ChunkSource {
  public:
    explicit FileSource(std::FILE* file) : file_(file) {}
    std::size_t read(char* to, std::size_t size) override {
        const std::size_t n = std::fread(to, 1, size, file_);
        if (n == 0 && std::ferror(file_) != 0) error_ = errno != 0 ? errno : EIO;
        return n;
    }
    std::string failure() const override {
        return error_ == 0 ? std::string() : std::string(std::strerror(error_));
    }

  private:
    std::FILE* file_;
    int error_ = 0;
};

class TextSource final : public ChunkSource {
  public:
    explicit TextSource(std::string_view text) : text_(text) {}
    std::size_t read(char* to, std::size_t size) override {
        const std::size_t n = std::min(size, text_.size());
        std::memcpy(to, text_.data(), n);
        text_.remove_prefix(n);
        return n;
    }

  private:
    std::string_view text_;
};

// Splits CSV into records: fields separated by commas, optionally in double quotes with "" for
// a quote; records end at LF, CRLF or a lone CR outside quotes. Only a quote that opens a field
// starts a quoted part; text after the closing quote is kept as typed.
//
// The input is read a chunk at a time. A record is first found whole (its end located, reading
// more chunks while it runs on), then split in place: the fields point into the reader's buffer
// and stay valid until the next call.
class CsvReader {
    // Bytes that change nothing inside an unquoted field.
    static constexpr std::array<bool, 256> kPlain = [] {
        std::array<bool, 256> plain{};
        plain.fill(true);
        plain[','] = plain['\n'] = plain['\r'] = false;
        return plain;
    }();

  public:
    CsvReader(ChunkSource& source, std::size_t chunkSize)
        : source_(source), chunkSize_(std::max<std::size_t>(chunkSize, 1)) {}

    enum class Record { Fields, TooLong, End };

    // The next record. line() is the line it started on.
    Record next(std::vector<std::string_view>& fields) {
        fields.clear();
        line_ = nextLine_;
        begin_ = stop_;
        if (!findRecordEnd()) return Record::End;
        nextLine_ += newlinesInQuotes_ + 1;
        if (tooLong_ || recordEnd_ - begin_ > kBatchRowMax) return Record::TooLong;
        Split(buf_.get() + begin_, buf_.get() + recordEnd_, fields);
        return Record::Fields;
    }
    int line() const { return line_; }
    std::string failure() const { return source_.failure(); }

  private:
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted };

    // Locates the end of the record that starts at begin_: recordEnd_ at its terminator, stop_
    // past it. False when no record is left.
    bool findRecordEnd() {
        state_ = State::FieldStart;
        scan_ = begin_;
        newlinesInQuotes_ = 0;
        tooLong_ = false;
        for (;;) {
            if (scanAvailable()) return true;
            if (!readMore()) break;
        }
        // The input ended inside the record (no line break after the last one).
        if (begin_ == end_ && !tooLong_) return false;
        recordEnd_ = stop_ = end_;
        return true;
    }

    // Scans the bytes read so far; true once the terminator is found.
    bool scanAvailable() {
        // Locals, not members: the compiler must assume a store through the byte pointer may
        // change any member, and would reload them on every byte.
        const char* const buf = buf_.get();
        const std::size_t end = end_;
        State state = state_;
        int newlines = newlinesInQuotes_;
        const auto stopAt = [&](std::size_t terminator, std::size_t next) {
            recordEnd_ = terminator;
            stop_ = next;
            state_ = state;
            newlinesInQuotes_ = newlines;
            return true;
        };
        for (std::size_t i = scan_; i < end; ++i) {
            if (state == State::Unquoted) {
                // Most bytes are plain text of an unquoted field.
                while (i < end && kPlain[static_cast<unsigned char>(buf[i])])
                    ++i;
                if (i == end) break;
            }
            const char c = buf[i];
            switch (state) {
                case State::Quoted:
                    if (c == '"') {
                        state = State::QuoteInQuoted;
                    } else if (c == '\n') {
                        ++newlines;
                    }
                    continue;
                case State::QuoteInQuoted:
                case State::FieldStart:
                    if (c == '"') {
                        // An opening quote, or the second of a doubled quote inside quotes.
                        state = State::Quoted;
                        continue;
                    }
                    break;
                case State::Unquoted:
                    break;
            }
            // Outside quotes.
            if (c == ',') {
                state = State::FieldStart;
            } else if (c == '\n') {
                return stopAt(i, i + 1);
            } else if (c == '\r') {
                // CRLF is one line break; a CR at the end of what was read waits for the next byte.
                if (i + 1 == end && !exhausted_) {
                    scan_ = i;
                    state_ = state;
                    newlinesInQuotes_ = newlines;
                    return false;
                }
                return stopAt(i, i + 1 < end && buf[i + 1] == '\n' ? i + 2 : i + 1);
            } else {
                state = State::Unquoted;
            }
        }
        scan_ = end;
        state_ = state;
        newlinesInQuotes_ = newlines;
        return false;
    }

    // Moves the unfinished record to the front of the buffer and reads the next chunk after it.
    // A record that outgrows kBatchRowMax is dropped as it is scanned. False at the end.
    bool readMore() {
        if (exhausted_) return false;
        if (scan_ - begin_ > kBatchRowMax) {
            tooLong_ = true;
            begin_ = scan_;
        }
        const std::size_t kept = end_ - begin_;
        if (kept + chunkSize_ > capacity_) {
            capacity_ = std::max(capacity_ * 2, kept + chunkSize_);
            auto bigger = std::make_unique<char[]>(capacity_);
            // The first read starts with no buffer at all: nothing to copy then.
            if (kept != 0) std::memcpy(bigger.get(), buf_.get() + begin_, kept);
            buf_ = std::move(bigger);
        } else if (begin_ != 0) {
            std::memmove(buf_.get(), buf_.get() + begin_, kept);
        }
        scan_ -= begin_;
        begin_ = 0;
        end_ = kept;
        const std::size_t n = source_.read(buf_.get() + end_, chunkSize_);
        end_ += n;
        if (n == 0) exhausted_ = true;
        return true;
    }

    // Splits one whole record (without its line break) into fields, removing the quotes in place.
    static void Split(char* p, char* const end, std::vector<std::string_view>& fields) {
        for (;;) {
            if (p < end && *p == '"') {
                char* const start = p;
                char* out = p;
                ++p;
                while (p < end) {
                    const char c = *p++;
                    if (c != '"') {
                        *out++ = c;
                    } else if (p < end && *p == '"') {
                        *out++ = '"';
                        ++p;
                    } else {
                        break;
                    }
                }
                while (p < end && *p != ',')
                    *out++ = *p++;
                fields.emplace_back(start, static_cast<std::size_t>(out - start));
            } else {
                char* const start = p;
                while (p < end && *p != ',')
                    ++p;
                fields.emplace_back(start, static_cast<std::size_t>(p - start));
            }
            if (p == end) return;
            ++p;  // the comma
        }
    }

    ChunkSource& source_;
    const std::size_t chunkSize_;
    std::unique_ptr<char[]> buf_;
    std::size_t capacity_ = 0;
    std::size_t begin_ = 0;      // start of the current record
    std::size_t scan_ = 0;       // how far the current record has been scanned
    std::size_t end_ = 0;        // end of the bytes read
    std::size_t recordEnd_ = 0;  // the current record's terminator
    std::size_t stop_ = 0;       // past the terminator: where the next record starts
    State state_ = State::FieldStart;
    bool exhausted_ = false;
    bool tooLong_ = false;
    int newlinesInQuotes_ = 0;
    int line_ = 0;
    int nextLine_ = 1;
};

// The output of a batch, collected and written in large pieces.
class BatchWriter {
  public:
    explicit BatchWriter(CheckedOutput& out) : out_(out) { buffer_.reserve(kFlushAt + 4096); }

    std::string& buffer() { return buffer_; }
    // Writes the buffer once it is large; false once a write has failed.
    bool rowDone() { return buffer_.size() < kFlushAt || flush(); }
    bool flush() {
        const bool ok = out_.write(buffer_);
        buffer_.clear();
        return ok;
    }

  private:
    static constexpr std::size_t kFlushAt = std::size_t{1} << 16;

    CheckedOutput& out_;
    std::string buffer_;
};

// The columns of the header line, or the message saying why it cannot be used.
std::optional<std::string> ReadHeader(const std::vector<std::string_view>& fields,
                                      std::vector<InputOption>& columns) {
    for (const auto name : fields) {
        const auto option = InputOptionNamed(name);
        if (!option) return "unknown column '" + std::string(name) + "'";
        columns.push_back(*option);
    }
    return std::nullopt;
}

// One data row into the request; the message of the first value that cannot be taken.
std::optional<std::string> ReadRow(const std::vector<InputOption>& columns,
                                   const std::vector<std::string_view>& fields,
                                   CalcRequest& request) {
    if (fields.size() != columns.size())
        return "expected " + std::to_string(columns.size()) + " fields, found " +
               std::to_string(fields.size());
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (auto problem = ApplyOption(request, columns[i], fields[i])) return problem;
    return std::nullopt;
}

int RunRows(CsvReader& reader, bool json, CheckedOutput& out, std::FILE* err) {
    std::vector<std::string_view> fields;
    const auto report = [err](std::string_view message) {
        std::string line = "quillmark-calc: --batch: ";
        line.append(message).push_back('\n');
        std::fputs(line.c_str(), err);
    };
    const auto header = reader.next(fields);
    if (header == CsvReader::Record::End && !reader.failure().empty()) {
        report("cannot read the input: " + reader.failure());
        return kExitFailed;
    }
    if (header == CsvReader::Record::End) {
        report("the file has no header line");
        return kExitUsage;
    }
    if (header == CsvReader::Record::TooLong) {
        report("the header line is too long");
        return kExitUsage;
    }
    std::vector<InputOption> columns;
    if (const auto problem = ReadHeader(fields, columns)) {
        report(*problem);
        return kExitUsage;
    }

    BatchWriter writer(out);
    std::string& buffer = writer.buffer();
    if (!json) AppendCsvHeader(buffer);
    int status = kExitOk;
    const auto fail = [&](std::string_view message) {
        status = kExitFailed;
        std::string text = "line " + std::to_string(reader.line()) + ": ";
        text.append(message);
        if (json) {
            AppendJsonError(buffer, text);
            buffer.push_back('\n');
        } else {
            AppendCsvError(buffer, text);
        }
    };

    for (;;) {
        const auto record = reader.next(fields);
        if (record == CsvReader::Record::End) break;
        if (record == CsvReader::Record::TooLong) {
            fail("the row is longer than " + std::to_string(kBatchRowMax) + " bytes");
        } else if (fields.size() == 1 && fields[0].empty()) {
            continue;  // blank line
        } else {
            CalcRequest request;
            if (const auto problem = ReadRow(columns, fields, request)) {
                fail(*problem);
            } else if (Outcome outcome = RunOne(request); !outcome.error.empty()) {
                fail(outcome.error);
            } else if (json) {
                AppendJson(buffer, outcome.result, request.worksheet.stateCode, true);
                buffer.push_back('\n');
            } else {
                AppendCsvRow(buffer, outcome.result, request.worksheet.stateCode);
            }
        }
        if (!writer.rowDone()) break;
    }
    writer.flush();
    if (!reader.failure().empty()) {
        report("cannot read the input: " + reader.failure());
        return kExitFailed;
    }
    return status;
}

}  // namespace

int RunBatch(std::FILE* in, bool json, CheckedOutput& out, std::FILE* err, std::size_t chunkSize) {
    FileSource source(in);
    CsvReader reader(source, chunkSize);
    return RunRows(reader, json, out, err);
}

int RunBatch(std::string_view text, bool json, CheckedOutput& out, std::FILE* err) {
    TextSource source(text);
    CsvReader reader(source, kBatchChunkSize);
    return RunRows(reader, json, out, err);
}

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

}  // namespace qm::cli
