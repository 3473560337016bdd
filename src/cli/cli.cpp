/*
 * Turns a command line into one run of the tool and an exit status. Arguments are first gathered
 * into a single Invocation, then checked for options that contradict each other, and only then
 * does Run pick one path: help, version, cipher or sealing, batch, year, or a single calculation.
 * The paths read that Invocation without changing it, send results through one CheckedOutput and
 * put messages on the error stream. Helpers that find a problem return its text or print it and
 * return the status, so callers can pass either straight up.
 */
#include "cli/cli.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "calc/pipeline.h"
#include "calc/year_of_pay.h"
#include "cli/batch.h"
#include "cli/checked_output.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/run_one.h"
#include "cli/year_output.h"
#include "files/cipher.h"
#include "files/sealed_file.h"
#include "files/stub_file.h"

namespace qm::cli {

namespace {

// The numbers in this text are typed by hand. The state option ranges are tied to it by a
// static_assert in options.cpp, but the 1024 bytes of a key line and the 1 MiB of input are not,
// so a change to those limits has to be repeated here.
constexpr std::string_view kUsage =
    "Usage: quillmark-calc [OPTION]...\n"
    "Works out one pay period's withholding and net check (1998 tax year) and prints the pay\n"
    "stub. Each run is one press of Calculate on a freshly started Quillmark.\n"
    "\n"
    "Inputs (each value is the text you would type or pick in Quillmark):\n"
    "  --income TEXT            income of the period (\"500\", \"$1,234.50\")\n"
    "  --hours TEXT             hours worked\n"
    "  --401k TEXT              401(k) percentage (\"6\" or \"0.06\")\n"
    "  --pre-tax TEXT           amount free of income tax\n"
    "  --pre-fica TEXT          amount free of FICA and income tax\n"
    "  --exemptions TEXT        number of exemptions, 0-999 (not a number counts 0)\n"
    "  --frequency F            0-4 or weekly, twice-a-month, every-two-weeks, monthly, bonus\n"
    "  --status S               0-2 or married, single, married-claiming-single\n"
    "  --state S                0-41 or the state as listed (\"No State\", \"Dist of Columbia\")\n"
    "  --state-dependents N     state dependents (0-99)\n"
    "  --state-percent N        the state's special number (0-999)\n"
    "  --state-table N          state status (0-9)\n"
    "  --state-rate N           state rate schedule (0-4)\n"
    "  --state-special N        Maryland county rate code or Michigan special exemptions\n"
    "  --state-additional TEXT  additional state withholding per period\n"
    "  --state-401k Y|N         the 401(k) deduction also reduces state wages\n"
    "  --state-pre-tax Y|N      the pre-tax amount also reduces state wages\n"
    "  --local-rate TEXT        local tax percent (\"1.5\" or \"0.015\")\n"
    "  --local-base N           local tax wage base 0-5 (0 none, 1 gross, 2 less 401(k),\n"
    "                           3 less pre-tax, 4 less both, 5 less state deps deduction)\n"
    "  --ytd-wages TEXT         social security wages paid earlier in 1998; social security\n"
    "                           stops at the wage base of $68,400\n"
    "  --extra-federal TEXT     extra federal withholding per check (W-4 line 6)\n"
    "\n"
    "Output:\n"
    "  --json                   one JSON object with every amount and the stub\n"
    "  --batch FILE             one calculation per CSV row (FILE or - for standard input);\n"
    "                           the header names the options without their dashes\n"
    "  --year                   the year's checks at the frequency as CSV (or JSON), social\n"
    "                           security stopping at the wage base, and the year's total\n"
    "  --net TEXT               the smallest gross pay whose check amount is at least TEXT,\n"
    "                           shown as its stub (or JSON); --income is not given with it\n"
    "\n"
    "Cipher (the same cipher as Quillmark's Encrypt/Decrypt; standard input to standard output):\n"
    "  --encipher --key-file FILE   encipher with the key on FILE's first line\n"
    "  --decipher --key-file FILE   decipher with the key on FILE's first line\n"
    "                           (the key is never taken from the command line, where other\n"
    "                           users could see it, nor from standard input, which carries\n"
    "                           the text; at most 1024 bytes are read)\n"
    "  The cipher only scrambles the text against casual eyes; it is not protection.\n"
    "  Standard input holds at most a pay stub: 1 MiB of text (its enciphered or sealed form\n"
    "  for --decipher and --unseal).\n"
    "\n"
    "Sealing (protection: Argon2id and XChaCha20-Poly1305, as Quillmark's Save Encrypted):\n"
    "  --seal --key-file FILE     seal standard input with the passphrase on FILE's first line\n"
    "                           (which must not be empty)\n"
    "  --unseal --key-file FILE   open a sealed file; a wrong passphrase or a changed byte is\n"
    "                           refused with status 1\n"
    "\n"
    "  --help                   show this text\n"
    "  --version                show the version\n"
    "\n"
    "Exit status: 0 done, 1 a calculation, batch row, read or write failed, 2 usage error.\n"
    "\n"
    "Example: quillmark-calc --income 500 --status single --exemptions 1\n";

// What the command line asks for, once every argument is read.
enum class Mode { Calculate, Encipher, Decipher, Seal, Unseal };

// Filled by ReadArguments and const from then on. Each default stands for an option that was not
// given, which is what CheckCombination tests for.
struct Invocation {
    ParsedRequest request;
    Mode mode = Mode::Calculate;
    bool json = false;
    bool help = false;
    bool version = false;
    bool year = false;
    std::optional<Currency> net;  // the check amount wanted
    // Kept apart from the amount because the request alone does not tell whether --income was
    // typed: a blank value is accepted as 0 and still counts as given, which --net refuses.
    bool incomeGiven = false;
    // Both paths point into argv and are not owned, so argv has to outlive the Invocation.
    const char* batchPath = nullptr;
    const char* keyPath = nullptr;
};

// The longest key line read from a key file; a longer first line is refused, so that a file
// without line breaks (a device, a binary) is never read whole.
constexpr std::size_t kMaxKeyBytes = 1024;

// The result of the write is ignored: this is the stream failures are told on, so there is nowhere
// left to report one.
void WriteError(std::FILE* err, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), err);
}

// Returns the exit status so that a caller can print and leave in one statement. Used for a
// command line that cannot be carried out as written; Failure serves for work that was tried and
// did not succeed.
int UsageError(std::FILE* err, std::string_view message) {
    std::string line = "quillmark-calc: ";
    line.append(message).append("\nTry 'quillmark-calc --help' for more.\n");
    WriteError(err, line);
    return kExitUsage;
}

int Failure(std::FILE* err, std::string_view message) {
    std::string line = "quillmark-calc: ";
    line.append(message).push_back('\n');
    WriteError(err, line);
    return kExitFailed;
}

// A text and a value the user gave, quoted to be fit for a message.
std::string QuotedAfter(std::string text, std::string_view value, std::size_t most = kQuotedMax) {
    AppendQuoted(text, value, most);
    return text;
}

// Describes the last failed call from errno, so callers set errno to 0 before they start reading
// and ask for the reason before another library call can change it. A failure that leaves errno at
// 0 becomes "read error".
std::string SystemReason() {
    return errno != 0 ? std::strerror(errno) : "read error";
}

std::optional<Mode> FileModeNamed(std::string_view arg) {
    if (arg == "--encipher") return Mode::Encipher;
    if (arg == "--decipher") return Mode::Decipher;
    if (arg == "--seal") return Mode::Seal;
    if (arg == "--unseal") return Mode::Unseal;
    return std::nullopt;
}

// A switch without a value; false when arg is not one.
bool ReadSwitch(std::string_view arg, Invocation& inv, std::optional<std::string>& problem) {
    if (arg == "--help" || arg == "-h") {
        inv.help = true;
    } else if (arg == "--version") {
        inv.version = true;
    } else if (arg == "--json") {
        inv.json = true;
    } else if (arg == "--year") {
        inv.year = true;
    } else if (const auto mode = FileModeNamed(arg)) {
        // Repeating the same mode is accepted; only two different ones clash. The mode is
        // overwritten even then, which does not matter because the problem ends the reading of
        // arguments.
        if (inv.mode != Mode::Calculate && inv.mode != *mode)
            problem = "--encipher, --decipher, --seal and --unseal cannot be used together";
        inv.mode = *mode;
    } else {
        return false;
    }
    // True means the argument was recognised, not that it was acceptable: a clash of modes also
    // returns true and is told through problem.
    return true;
}

// An option with a value, "--name value" or "--name=value"; i moves past the value.
std::optional<std::string> ReadValueOption(int argc, const char* const* argv, int& i,
                                           Invocation& inv) {
    // Returns the problem, or nothing when the option was taken. ReadSwitch has already had its
    // turn, so a switch written with a value, such as "--json=1", ends up here and is refused as
    // an unknown option.
    const std::string_view arg = argv[i];
    if (!arg.starts_with("--")) return QuotedAfter("unexpected argument ", arg);
    std::string_view name = arg.substr(2);
    std::string_view value;
    // Needed beside value because "--income=" carries an empty value on purpose; without the flag
    // the next argument would be swallowed as its value.
    bool hasValue = false;
    if (const auto eq = name.find('='); eq != std::string_view::npos) {
        // Only the first '=' splits, so a value may hold more of them. The value reaches to the
        // end of the argument and thus stays NUL-terminated, which the paths stored further down
        // as plain pointers depend on.
        value = name.substr(eq + 1);
        name = name.substr(0, eq);
        hasValue = true;
    }
    // The name is checked before a value is looked for, so a misspelt option at the end of the
    // line is called unknown instead of being told it needs a value.
    const auto option = InputOptionNamed(name);
    if (!option && name != "batch" && name != "key-file" && name != "net")
        return QuotedAfter("unknown option ", "--" + std::string(name));
    if (!hasValue) {
        if (i + 1 >= argc) return "--" + std::string(name) + " needs a value";
        // The next argument is taken whatever it looks like: "--batch --json" makes "--json" the
        // file name. Moving i here keeps the loop in ReadArguments from reading the value again as
        // an option.
        value = argv[++i];
    }
    if (option) {
        if (!ApplyOption(inv.request, *option, value)) return OptionProblem(*option, value);
        inv.incomeGiven = inv.incomeGiven || *option == InputOption::Income;
        return std::nullopt;
    }
    if (name == "net") {
        inv.net = ParseMoney(value);
        if (!inv.net) {
            std::string problem = "--net: ";
            AppendQuoted(problem, value);
            return problem + " is not an amount of money";
        }
        return std::nullopt;
    }
    (name == "batch" ? inv.batchPath : inv.keyPath) = value.data();
    return std::nullopt;
}

std::optional<std::string> ReadArguments(int argc, const char* const* argv, Invocation& inv) {
    // Reading stops at the first --help or --version, so whatever follows is not even looked at,
    // while a wrong argument before it is still reported.
    for (int i = 1; i < argc && !inv.help && !inv.version; ++i) {
        std::optional<std::string> problem;
        if (!ReadSwitch(argv[i], inv, problem)) problem = ReadValueOption(argc, argv, i, inv);
        if (problem) return problem;
    }
    return std::nullopt;
}

// Options that make sense alone but not together.
std::optional<std::string> CheckCombination(const Invocation& inv) {
    // Help and version answer without using the other options, so contradictions among those do
    // not matter.
    if (inv.help || inv.version) return std::nullopt;
    if (inv.mode == Mode::Calculate) {
        if (inv.keyPath != nullptr)
            return "--key-file goes with --encipher, --decipher, --seal or --unseal";
        if (inv.year && inv.net) return "--year and --net cannot be used together";
        if ((inv.year || inv.net) && inv.batchPath != nullptr)
            return "--batch cannot be used with --year or --net";
        if (inv.net && inv.incomeGiven) return "--net finds the income: leave out --income";
        // Checked once all arguments are in, because --frequency may come after --year. A
        // frequency with 0 periods, such as the bonus, has no year of checks to lay out.
        if (inv.year && PeriodsFor(inv.request.frequency) == 0) {
            return "--year needs a frequency with a number of checks a year (weekly, "
                   "twice-a-month, every-two-weeks or monthly)";
        }
        return std::nullopt;
    }
    if (inv.year || inv.net) return "--year and --net cannot be used with the cipher or sealing";
    if (inv.keyPath == nullptr)
        return "--encipher, --decipher, --seal and --unseal need --key-file FILE";
    // Standard input carries the text, so it cannot carry the key as well.
    if (std::string_view(inv.keyPath) == "-")
        return "--key-file needs a file: standard input carries the text";
    if (inv.batchPath != nullptr) return "--batch cannot be used with the cipher or sealing";
    return std::nullopt;
}

// The key is the key file's first line, without its line break. False, with the reason, when the
// file cannot be read or its first line is longer than kMaxKeyBytes.
bool ReadKey(const char* path, std::string& key, std::string& problem) {
    // Clears what an earlier call may have left, so that SystemReason speaks of this file.
    errno = 0;
    std::FILE* f = std::fopen(path, "rb");
    if (f == nullptr) {
        problem = SystemReason();
        return false;
    }
    key.clear();
    int c = 0;
    // c is an int so that the byte 0xFF is not mistaken for EOF. Stopping at '\r' as well as '\n'
    // keeps the carriage return of a CRLF file out of the key; an empty file gives an empty key
    // and no error here.
    while ((c = std::getc(f)) != EOF && c != '\n' && c != '\r') {
        // Tested after a byte is read and before it is stored: a line of exactly 1024 bytes ends
        // the loop at its line break or EOF and passes, while a 1025th byte breaks out here with c
        // still holding it, which is how the test below recognises a line that is too long.
        if (key.size() == kMaxKeyBytes) break;
        key.push_back(static_cast<char>(c));
    }
    bool ok = true;
    // getc returns EOF for an error too, so this comes first; otherwise a key cut short by a read
    // error would pass as complete. The reason is taken before fclose, which may change errno.
    if (std::ferror(f) != 0) {
        problem = SystemReason();
        ok = false;
    } else if (key.size() == kMaxKeyBytes && c != EOF && c != '\n' && c != '\r') {
        problem = "its first line is longer than " + std::to_string(kMaxKeyBytes) + " bytes";
        ok = false;
    }
    std::fclose(f);
    return ok;
}

// Whether path names the file standard input reads (the same device and inode): /dev/stdin,
// /proc/self/fd/0, or the file redirected to it. Read as the key, its first line would be taken
// from the text, and the rest sealed without it.
bool IsStandardInput(const char* path, std::FILE* in) {
    struct stat key {};
    struct stat input {};
    // If either call fails the answer is false, so a key file that does not exist is left for
    // ReadKey to report with its reason.
    return ::stat(path, &key) == 0 && ::fstat(fileno(in), &input) == 0 &&
           key.st_dev == input.st_dev && key.st_ino == input.st_ino;
}

// The most standard input may hold for each mode: a pay stub file's limit, as plain text, as
// its enciphered form (with a line break an editor added) or sealed.
std::size_t InputLimit(Mode mode) {
    constexpr std::size_t stub = kMaxStubFileBytes;
    switch (mode) {
        case Mode::Decipher:
            // One more byte for every three begun, rounded up, plus two for a CRLF. With a stub of
            // 1,048,576 bytes that is 1,048,576 + 349,526 + 2 = 1,398,104.
            return stub + (stub + 2) / 3 + 2;
        case Mode::Unseal:
            return stub + kSealedHeaderBytes + kSealedTagBytes;
        case Mode::Encipher:
        case Mode::Seal:
        case Mode::Calculate:
            break;
    }
    return stub;
}

// Too large is kept apart from failed because errno explains only the second.
enum class InputRead { kDone, kTooLarge, kFailed };

// Reads standard input whole, but never more than one byte past the limit: a larger (or endless)
// input is refused without being held in memory.
InputRead ReadAtMost(std::FILE* in, std::size_t limit, std::string& text) {
    errno = 0;
    char chunk[1 << 16];
    for (;;) {
        // text never exceeds limit at this point, so the subtraction cannot wrap and at least one
        // byte is asked for. With a limit of 100,000 the first read asks for 65,536 bytes and the
        // second for 34,465; if both are filled, the 100,001 bytes prove the input too large.
        const std::size_t want = std::min(sizeof chunk, limit + 1 - text.size());
        const std::size_t n = std::fread(chunk, 1, want, in);
        text.append(chunk, n);
        if (text.size() > limit) return InputRead::kTooLarge;
        // fread comes up short only at the end of the input or on an error, and ferror tells
        // which. Input that exactly fills a chunk takes one more round, which reads nothing and
        // ends here.
        if (n < want) return std::ferror(in) != 0 ? InputRead::kFailed : InputRead::kDone;
    }
}

// The text from standard input turned by the cipher or the sealing, to standard output.
int RunFileMode(const Invocation& inv, std::FILE* in, CheckedOutput& out, std::FILE* err) {
    // Standard input carries the text, so it cannot carry the key as well, under any name.
    if (IsStandardInput(inv.keyPath, in))
        return UsageError(err, "--key-file needs a file: standard input carries the text");
    // Each return after this point hands key to WipeSecret first, and a new early return has to do
    // the same.
    std::string key, problem;
    if (!ReadKey(inv.keyPath, key, problem)) {
        // A read that failed part way may already have put bytes of the key here.
        WipeSecret(key);
        return Failure(err, QuotedAfter("cannot read the key file ", inv.keyPath, kQuotedPathMax) +
                                ": " + problem);
    }
    std::string text;
    // The key has been read by now, so a bad key file is reported before any input is waited for.
    const std::size_t limit = InputLimit(inv.mode);
    switch (ReadAtMost(in, limit, text)) {
        case InputRead::kDone:
            break;
        case InputRead::kTooLarge:
            WipeSecret(key);
            return Failure(err, "standard input holds more than a pay stub can (" +
                                    std::to_string(limit) +
                                    " bytes); it was not read further and nothing was written");
        case InputRead::kFailed:
            WipeSecret(key);
            return Failure(err, "cannot read standard input: " + SystemReason());
    }
    int status = kExitOk;
    switch (inv.mode) {
        case Mode::Encipher:
            out.write(Encipher(text, key));
            break;
        case Mode::Decipher:
            // An enciphered text never holds a line break; one added by an editor is not part of
            // it.
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
                text.pop_back();
            out.write(Decipher(text, key));
            break;
        case Mode::Seal:
        case Mode::Unseal: {
            // The result is written only when there is no error, so a refused file leaves standard
            // output empty and gives just a message and status 1.
            const SealResult result =
                inv.mode == Mode::Seal ? SealBytes(text, key) : UnsealBytes(text, key);
            if (result.error == SealError::kNone) {
                out.write(result.bytes);
            } else {
                status = Failure(err, DescribeSealError(result.error));
            }
            break;
        }
        // Run sends only the other modes here; the case completes the list of modes.
        case Mode::Calculate:
            break;
    }
    WipeSecret(key);
    return status;
}

int RunBatchFile(const Invocation& inv, std::FILE* in, CheckedOutput& out, std::FILE* err) {
    // "-" stands for the caller's stream, which is borrowed: only a file opened here is closed
    // below.
    const bool fromStdin = std::string_view(inv.batchPath) == "-";
    std::FILE* batch = fromStdin ? in : std::fopen(inv.batchPath, "rb");
    if (batch == nullptr)
        return Failure(err, QuotedAfter("cannot read ", inv.batchPath, kQuotedPathMax));
    const int status = RunBatch(batch, inv.json, out, err);
    if (!fromStdin) std::fclose(batch);
    return status;
}

int RunYear(const Invocation& inv, CheckedOutput& out, std::FILE* err) {
    // Either no schedule or a single failed step refuses the whole year, so a total is not printed
    // over checks that are missing.
    const auto year = ScheduleYear(inv.request);
    if (!year || year->failedSteps != 0)
        return Failure(err, "the amounts are out of range; nothing was calculated");
    std::string text;
    if (inv.json) {
        AppendYearJson(text, *year);
    } else {
        AppendYearCsv(text, *year);
    }
    out.write(text);
    return kExitOk;
}

int RunCalculation(const Invocation& inv, CheckedOutput& out, std::FILE* err) {
    // A copy, because --net replaces the income and the Invocation stays as it was typed.
    ParsedRequest request = inv.request;
    if (inv.net) {
        const auto gross = GrossForCheck(request, *inv.net);
        if (!gross) {
            return Failure(err, "no gross pay up to " + FormatCurrency(kMostGrossSearched) +
                                    " gives a check of " + FormatCurrency(*inv.net));
        }
        // From here the gross that was found goes the same way as a typed income, so the stub
        // shown is the ordinary calculation of that gross.
        request.worksheet.income = *gross;
    }
    const Outcome outcome = RunOne(request);
    if (!outcome.error.empty()) {
        // The status Failure returns is dropped on purpose: RunOne chooses the one to report along
        // with its error.
        Failure(err, outcome.error);
        return outcome.status;
    }
    std::string text;
    if (inv.json) {
        AppendJson(text, outcome.result, request.worksheet.stateCode, true);
        text.push_back('\n');
    } else {
        AppendStub(text, outcome.result.rec);
    }
    out.write(text);
    return kExitOk;
}

// Help and version must come first, since CheckCombination let their command lines through
// unchecked. For the rest it has already ruled out clashes such as --batch with --year, so their
// order hides no option.
int Run(const Invocation& inv, std::FILE* in, CheckedOutput& out, std::FILE* err) {
    if (inv.help) {
        out.write(kUsage);
        return kExitOk;
    }
    if (inv.version) {
        // The version is joined to its neighbours at compile time, so QUILLMARK_VERSION has to be
        // defined as a string literal.
        out.write("quillmark-calc " QUILLMARK_VERSION " (1998 tax tables)\n");
        return kExitOk;
    }
    if (inv.mode != Mode::Calculate) return RunFileMode(inv, in, out, err);
    if (inv.batchPath != nullptr) return RunBatchFile(inv, in, out, err);
    if (inv.year) return RunYear(inv, out, err);
    return RunCalculation(inv, out, err);
}

}  // namespace

int RunCli(int argc, const char* const* argv, std::FILE* in, std::FILE* out, std::FILE* err) {
    Invocation inv;
    if (auto problem = ReadArguments(argc, argv, inv)) return UsageError(err, *problem);
    if (auto problem = CheckCombination(inv)) return UsageError(err, *problem);
    // Created only after both checks, so a usage error writes nothing to standard output.
    CheckedOutput output(out);
    const int status = Run(inv, in, output, err);
    // finish takes the status of the run and returns the one to exit with, so it has to come after
    // the last write.
    return output.finish(status, err);
}

}  // namespace qm::cli
