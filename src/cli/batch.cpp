#include "cli/batch.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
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
    // The same with the quote, which a record without quotes (the usual one) never meets.
    static constexpr std::array<bool, 256> kPlainNoQuote = [] {
        std::array<bool, 256> plain = kPlain;
        plain['"'] = false;
        return plain;
    }();

  public:
    CsvReader(ChunkSource& source, std::size_t chunkSize)
        : source_(source), chunkSize_(std::max<std::size_t>(chunkSize, 1)) {}

    enum class Record { Fields, TooLong, End };

    // The next record. line() is the line it started on.
    Record next(std::vector<std::string_view>& fields) {
        if (nextLine_ == 1) skipByteOrderMark();
        line_ = nextLine_;
        begin_ = stop_;
        if (!findRecordEnd()) {
            fields.clear();
            return Record::End;
        }
        nextLine_ += newlinesInQuotes_ + 1;
        if (tooLong_ || recordEnd_ - begin_ > kBatchRowMax) {
            fields.clear();
            return Record::TooLong;
        }
        char* const record = buf_.get() + begin_;
        unclosedAt_.reset();
        if (unclosed_) unclosedAt_ = PlaceIn(std::string_view(record, quoteOpened_));
        if (quoted_) {
            fields.clear();
            Split(record, buf_.get() + recordEnd_, fields);
        } else {
            // Without quotes the fields lie between the commas found by the scan.
            fields.resize(commas_.size() + 1);
            std::size_t from = 0;
            for (std::size_t i = 0; i < commas_.size(); ++i) {
                fields[i] = std::string_view(record + from, commas_[i] - from);
                from = commas_[i] + 1;
            }
            fields.back() = std::string_view(record + from, recordEnd_ - begin_ - from);
        }
        return Record::Fields;
    }
    int line() const { return line_; }
    std::string failure() const { return source_.failure(); }
    // When the input ended inside the last record's quotes: where the quote that was never
    // closed opened, as a message. Its fields are then not what the writer meant.
    std::optional<std::string> unclosedQuote() const {
        if (!unclosedAt_) return std::nullopt;
        return "the quote opened at line " + std::to_string(unclosedAt_->first) + ", column " +
               std::to_string(unclosedAt_->second) + " is not closed";
    }

  private:
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted };

    // The line and column (in bytes, from 1) of the end of `before`, the record's text before a
    // place in it.
    std::pair<int, std::size_t> PlaceIn(std::string_view before) const {
        const auto lines = static_cast<int>(std::count(before.begin(), before.end(), '\n'));
        const std::size_t lastBreak = before.rfind('\n');
        const std::size_t column =
            lastBreak == std::string_view::npos ? before.size() + 1 : before.size() - lastBreak;
        return {line_ + lines, column};
    }

    // A UTF-8 byte-order mark before the header (as some editors save CSV) is not part of it.
    void skipByteOrderMark() {
        static constexpr std::string_view kMark = "\xEF\xBB\xBF";
        begin_ = stop_;
        scan_ = begin_;
        while (end_ - begin_ < kMark.size() && readMore()) {
        }
        const std::string_view start(buf_.get() + begin_, std::min(end_ - begin_, kMark.size()));
        if (start == kMark) stop_ = begin_ + kMark.size();
    }

    // Locates the end of the record that starts at begin_: recordEnd_ at its terminator, stop_
    // past it. False when no record is left. Notes where its unquoted commas are and whether it
    // has quotes.
    bool findRecordEnd() {
        state_ = State::FieldStart;
        scan_ = begin_;
        newlinesInQuotes_ = 0;
        tooLong_ = false;
        quoted_ = false;
        noQuotes_ = true;
        unclosed_ = false;
        commas_.clear();
        for (;;) {
            if (noQuotes_ ? scanWithoutQuotes() : scanAvailable()) return true;
            if (!readMore()) break;
        }
        // The input ended inside the record (no line break after the last one).
        if (begin_ == end_ && !tooLong_) return false;
        recordEnd_ = stop_ = end_;
        unclosed_ = !noQuotes_ && !tooLong_ && state_ == State::Quoted;
        return true;
    }

    // The scan of a record while it has shown no quote: only commas and line breaks matter. At
    // the first quote the full scan takes over from there. True once the terminator is found.
    bool scanWithoutQuotes() {
        const char* const buf = buf_.get();
        const std::size_t end = end_;
        const std::size_t begin = begin_;
        for (std::size_t i = scan_; i < end; ++i) {
            while (i < end && kPlainNoQuote[static_cast<unsigned char>(buf[i])])
                ++i;
            if (i == end) break;
            switch (outsideQuotes(buf, i, end, begin)) {
                case Byte::Comma:
                    continue;
                case Byte::RecordEnd:
                    return true;
                case Byte::Wait:
                    scan_ = i;
                    return false;
                case Byte::Text:
                    break;
            }
            // A quote, the only other byte the plain scan stops at: it opens a quoted part only
            // at the start of a field.
            noQuotes_ = false;
            state_ = StateBefore(i);
            scan_ = i;
            return scanAvailable();
        }
        scan_ = end;
        return false;
    }

    // What the byte at i, outside quotes, does to the record: a comma ends a field (its place is
    // kept), a line break (LF, CRLF or a lone CR) ends the record (recordEnd_ at it, stop_ past
    // it), and a CR that is the last byte read so far waits for the next one, which may be its
    // LF. Both scans read the separators here and only here.
    enum class Byte { Text, Comma, RecordEnd, Wait };
    Byte outsideQuotes(const char* buf, std::size_t i, std::size_t end, std::size_t begin) {
        switch (buf[i]) {
            case ',':
                // A row past kBatchRowMax is dropped whole: its commas are not kept either.
                if (!tooLong_) commas_.push_back(static_cast<std::uint32_t>(i - begin));
                return Byte::Comma;
            case '\n':
                recordEnd_ = i;
                stop_ = i + 1;
                return Byte::RecordEnd;
            case '\r':
                if (i + 1 == end && !exhausted_) return Byte::Wait;
                recordEnd_ = i;
                stop_ = i + 1 < end && buf[i + 1] == '\n' ? i + 2 : i + 1;
                return Byte::RecordEnd;
            default:
                return Byte::Text;
        }
    }

    // The state of the scan at i, outside quotes.
    State StateBefore(std::size_t i) const {
        return i == begin_ || buf_[i - 1] == ',' ? State::FieldStart : State::Unquoted;
    }

    // Scans the bytes read so far; true once the terminator is found.
    bool scanAvailable() {
        // Locals, not members: the compiler must assume a store through the byte pointer may
        // change any member, and would reload them on every byte.
        const char* const buf = buf_.get();
        const std::size_t end = end_;
        const std::size_t begin = begin_;
        State state = state_;
        int newlines = newlinesInQuotes_;
        bool quoted = quoted_;
        std::size_t opened = quoteOpened_;
        const auto keep = [&](std::size_t scanned) {
            scan_ = scanned;
            state_ = state;
            newlinesInQuotes_ = newlines;
            quoted_ = quoted;
            quoteOpened_ = opened;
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
                        if (state == State::FieldStart) opened = i - begin;
                        state = State::Quoted;
                        quoted = true;
                        continue;
                    }
                    break;
                case State::Unquoted:
                    break;
            }
            switch (outsideQuotes(buf, i, end, begin)) {
                case Byte::Comma:
                    state = State::FieldStart;
                    break;
                case Byte::RecordEnd:
                    keep(i);
                    return true;
                case Byte::Wait:
                    keep(i);
                    return false;
                case Byte::Text:
                    state = State::Unquoted;
                    break;
            }
        }
        keep(end);
        return false;
    }

    // Moves the unfinished record to the front of the buffer and reads the next chunk after it.
    // A record that outgrows kBatchRowMax is dropped as it is scanned. False at the end.
    bool readMore() {
        if (exhausted_) return false;
        if (scan_ - begin_ > kBatchRowMax) {
            // The full scan goes on from here, where the bytes before are no longer kept.
            if (noQuotes_) state_ = StateBefore(scan_);
            noQuotes_ = false;
            tooLong_ = true;
            begin_ = scan_;
            commas_.clear();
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
    bool quoted_ = false;          // the current record has a quoted field
    bool unclosed_ = false;        // the input ended inside its quotes
    std::size_t quoteOpened_ = 0;  // its last opening quote, from the record's start
    std::optional<std::pair<int, std::size_t>> unclosedAt_;  // line and column of that quote
    bool noQuotes_ = true;                                   // no quote met in it so far
    std::vector<std::uint32_t> commas_;  // its commas outside quotes, from begin_
    int newlinesInQuotes_ = 0;
    int line_ = 0;
    int nextLine_ = 1;
};

// The output of a batch, collected and written in large pieces. Rows are written straight into
// its buffer, which always has room for one more.
class BatchWriter {
  public:
    explicit BatchWriter(CheckedOutput& out)
        : out_(out), buffer_(std::make_unique<char[]>(kCapacity)) {}

    // Where the next row goes; it may take up to kRowRoom bytes. Then rowDone(its end).
    char* row() { return buffer_.get() + used_; }
    // Takes the row written up to end; writes the buffer once it is large. False once a write
    // has failed.
    bool rowDone(char* end) {
        used_ = static_cast<std::size_t>(end - buffer_.get());
        return used_ < kFlushAt || flush();
    }
    bool append(std::string_view text) {
        for (;;) {
            const std::size_t n = std::min(text.size(), kCapacity - used_);
            std::memcpy(buffer_.get() + used_, text.data(), n);
            used_ += n;
            text.remove_prefix(n);
            if (text.empty()) return used_ < kFlushAt || flush();
            if (!flush()) return false;
        }
    }
    bool flush() {
        const bool ok = out_.write(std::string_view(buffer_.get(), used_));
        used_ = 0;
        return ok;
    }

    static constexpr std::size_t kRowRoom = std::max(kCsvRowMax, kJsonRowMax + 1);

  private:
    static constexpr std::size_t kFlushAt = std::size_t{1} << 16;
    static constexpr std::size_t kCapacity = kFlushAt + kRowRoom;

    CheckedOutput& out_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
};

// The columns of the header line, or the message saying why it cannot be used.
std::optional<std::string> ReadHeader(const std::vector<std::string_view>& fields,
                                      std::vector<InputOption>& columns) {
    for (const auto name : fields) {
        const auto option = InputOptionNamed(name);
        std::string problem;
        if (!option) {
            problem = "unknown column ";
        } else if (std::find(columns.begin(), columns.end(), *option) != columns.end()) {
            problem = "the header names a column twice: ";
        } else {
            columns.push_back(*option);
            continue;
        }
        AppendQuoted(problem, name);
        return problem;
    }
    return std::nullopt;
}

// One data row into the request; the message of the first value that cannot be taken.
std::optional<std::string> ReadRow(const std::vector<InputOption>& columns,
                                   const std::vector<std::string_view>& fields,
                                   ParsedRequest& request) {
    if (fields.size() != columns.size()) {
        return "expected " + std::to_string(columns.size()) + " fields, found " +
               std::to_string(fields.size());
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (!ApplyOption(request, columns[i], fields[i]))
            return OptionProblem(columns[i], fields[i]);
    }
    return std::nullopt;
}

void Report(std::FILE* err, std::string_view message) {
    std::string line = "quillmark-calc: --batch: ";
    line.append(message).push_back('\n');
    std::fputs(line.c_str(), err);
}

// The columns named by the header line; on a header that cannot be used, says why on err and
// gives the exit status instead.
int ReadColumns(CsvReader& reader, std::vector<InputOption>& columns, std::FILE* err) {
    std::vector<std::string_view> fields;
    const auto header = reader.next(fields);
    if (header == CsvReader::Record::End && !reader.failure().empty()) {
        Report(err, "cannot read the input: " + reader.failure());
        return kExitFailed;
    }
    if (header == CsvReader::Record::End) {
        Report(err, "the file has no header line");
        return kExitUsage;
    }
    if (header == CsvReader::Record::TooLong) {
        Report(err, "the header line is too long");
        return kExitUsage;
    }
    if (const auto problem = reader.unclosedQuote()) {
        Report(err, *problem);
        return kExitUsage;
    }
    if (const auto problem = ReadHeader(fields, columns)) {
        Report(err, *problem);
        return kExitUsage;
    }
    return kExitOk;
}

// Calculates the data rows and writes one output line for each.
class RowRunner {
  public:
    RowRunner(CsvReader& reader, std::vector<InputOption> columns, bool json, CheckedOutput& out)
        : reader_(reader),
          columns_(std::move(columns)),
          json_(json),
          withYtd_(std::find(columns_.begin(), columns_.end(), InputOption::YtdWages) !=
                   columns_.end()),
          writer_(out) {}

    int run() {
        bool writing = json_ || writer_.append(CsvHeader(withYtd_));
        while (writing) {
            const auto record = reader_.next(fields_);
            if (record == CsvReader::Record::End) break;
            if (record == CsvReader::Record::TooLong) {
                writing = fail("the row is longer than " + std::to_string(kBatchRowMax) + " bytes");
            } else if (const auto unclosed = reader_.unclosedQuote()) {
                writing = fail(*unclosed);
            } else if (fields_.size() != 1 || !fields_[0].empty()) {  // not a blank line
                writing = calculate();
            }
        }
        writer_.flush();
        return status_;
    }

  private:
    static std::string CsvHeader(bool withYtd) {
        std::string header;
        AppendCsvHeader(header, withYtd);
        return header;
    }

    // One data row; false once the output has failed.
    bool calculate() {
        ParsedRequest request;
        if (auto problem = ReadRow(columns_, fields_, request)) return fail(*problem);
        const Outcome outcome = RunOne(request);
        if (!outcome.error.empty()) return fail(outcome.error);
        const int stateCode = request.worksheet.stateCode;
        char* p = writer_.row();
        if (json_) {
            p = WriteJson(p, outcome.result, stateCode, true);
            *p++ = '\n';
        } else {
            p = WriteCsvRow(p, outcome.result, stateCode);
        }
        return writer_.rowDone(p);
    }

    // The line for a row that could not be calculated.
    bool fail(std::string_view message) {
        status_ = kExitFailed;
        std::string text = "line " + std::to_string(reader_.line()) + ": ";
        text.append(message);
        std::string line;
        if (json_) {
            AppendJsonError(line, text);
            line.push_back('\n');
        } else {
            AppendCsvError(line, text, withYtd_);
        }
        return writer_.append(line);
    }

    CsvReader& reader_;
    const std::vector<InputOption> columns_;
    const bool json_;
    const bool withYtd_;  // the rows carry the wages paid earlier in the year
    BatchWriter writer_;
    std::vector<std::string_view> fields_;
    int status_ = kExitOk;
};

int RunRows(CsvReader& reader, bool json, CheckedOutput& out, std::FILE* err) {
    std::vector<InputOption> columns;
    if (const int status = ReadColumns(reader, columns, err); status != kExitOk) return status;
    const int status = RowRunner(reader, std::move(columns), json, out).run();
    if (!reader.failure().empty()) {
        Report(err, "cannot read the input: " + reader.failure());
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
