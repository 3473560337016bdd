#include "cli/cli.h"

#include <string>
#include <string_view>

#include "cli/batch.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/run_one.h"
#include "core/pipeline.h"
#include "files/cipher.h"

namespace qm::cli {

namespace {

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
    "  --exemptions TEXT        number of exemptions (not a number counts 0)\n"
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
    "\n"
    "Output:\n"
    "  --json                   one JSON object with every amount and the stub\n"
    "  --batch FILE             one calculation per CSV row (FILE or - for standard input);\n"
    "                           the header names the options without their dashes\n"
    "\n"
    "Cipher (the same cipher as Quillmark's Encrypt/Decrypt; standard input to standard output):\n"
    "  --encipher --key-file FILE   encipher with the key on FILE's first line\n"
    "  --decipher --key-file FILE   decipher with the key on FILE's first line\n"
    "                           (the key is never taken from the command line, where other\n"
    "                           users could see it)\n"
    "\n"
    "  --help                   show this text\n"
    "  --version                show the version\n"
    "\n"
    "Exit status: 0 done, 1 a calculation or batch row failed, 2 usage error.\n"
    "\n"
    "Example: quillmark-calc --income 500 --status single --exemptions 1\n";

void Write(std::FILE* f, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), f);
}

int UsageError(std::FILE* err, std::string_view message) {
    std::string line = "quillmark-calc: ";
    line.append(message).append("\nTry 'quillmark-calc --help' for more.\n");
    Write(err, line);
    return kExitUsage;
}

// The key is the first line of a file, without its line break.
bool ReadKey(const std::string& path, std::FILE* in, std::string& key) {
    std::string text;
    if (!ReadAll(path, in, text)) return false;
    key = text.substr(0, text.find_first_of("\r\n"));
    return true;
}

int RunCipher(bool encipher, const std::string& keyPath, std::FILE* in, std::FILE* out,
              std::FILE* err) {
    std::string key;
    if (!ReadKey(keyPath, in, key)) {
        Write(err, "quillmark-calc: cannot read the key file '" + keyPath + "'\n");
        return kExitFailed;
    }
    std::string text;
    if (!ReadAll("-", in, text)) {
        Write(err, "quillmark-calc: cannot read standard input\n");
        return kExitFailed;
    }
    if (encipher) {
        Write(out, Encipher(text, key));
    } else {
        // An enciphered text never holds a line break; one added by an editor is not part of it.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        Write(out, Decipher(text, key));
    }
    return kExitOk;
}

}  // namespace

int RunCli(int argc, const char* const* argv, std::FILE* in, std::FILE* out, std::FILE* err) {
    CalcRequest request;
    bool json = false;
    const char* batchPath = nullptr;
    enum class CipherMode { None, Encipher, Decipher } cipherMode = CipherMode::None;
    const char* keyPath = nullptr;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            Write(out, kUsage);
            return kExitOk;
        }
        if (arg == "--version") {
            Write(out, "quillmark-calc " QUILLMARK_VERSION " (1998 tax tables)\n");
            return kExitOk;
        }
        if (arg == "--json") {
            json = true;
            continue;
        }
        if (arg == "--encipher" || arg == "--decipher") {
            const auto mode = arg == "--encipher" ? CipherMode::Encipher : CipherMode::Decipher;
            if (cipherMode != CipherMode::None && cipherMode != mode)
                return UsageError(err, "--encipher and --decipher cannot be used together");
            cipherMode = mode;
            continue;
        }
        if (!arg.starts_with("--"))
            return UsageError(err, "unexpected argument '" + std::string(arg) + "'");
        std::string_view name = arg.substr(2);
        std::string_view value;
        bool hasValue = false;
        if (const auto eq = name.find('='); eq != std::string_view::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasValue = true;
        }
        const auto option = InputOptionNamed(name);
        if (!option && name != "batch" && name != "key-file")
            return UsageError(err, "unknown option '--" + std::string(name) + "'");
        if (!hasValue) {
            if (i + 1 >= argc) return UsageError(err, "--" + std::string(name) + " needs a value");
            value = argv[++i];
        }
        if (!option) {
            (name == "batch" ? batchPath : keyPath) = value.data();
            continue;
        }
        if (const auto problem = ApplyOption(request, *option, value))
            return UsageError(err, *problem);
    }

    if (cipherMode != CipherMode::None) {
        if (keyPath == nullptr)
            return UsageError(err, "--encipher and --decipher need --key-file FILE");
        if (batchPath != nullptr) return UsageError(err, "--batch cannot be used with the cipher");
        return RunCipher(cipherMode == CipherMode::Encipher, keyPath, in, out, err);
    }
    if (keyPath != nullptr) return UsageError(err, "--key-file goes with --encipher or --decipher");

    if (batchPath != nullptr) {
        std::string text;
        if (!ReadAll(batchPath, in, text)) {
            Write(err, "quillmark-calc: cannot read '" + std::string(batchPath) + "'\n");
            return kExitFailed;
        }
        return RunBatch(text, json, out, err);
    }

    const Outcome outcome = RunOne(request);
    if (!outcome.error.empty()) {
        Write(err, "quillmark-calc: " + outcome.error + "\n");
        return outcome.status;
    }
    std::string text;
    if (json) {
        AppendJson(text, outcome.result, request.worksheet.stateCode, true);
        text.push_back('\n');
    } else {
        AppendStub(text, outcome.result.rec);
    }
    Write(out, text);
    return kExitOk;
}

}  // namespace qm::cli
