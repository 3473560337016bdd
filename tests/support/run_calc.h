#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace qm::testing {

struct CalcRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Single quotes for the shell, so values with spaces, '$' or ',' reach the tool as typed.
inline std::string ShellQuote(const std::string& s) {
    std::string q = "'";
    for (const char c : s) {
        if (c == '\'')
            q += "'\\''";
        else
            q += c;
    }
    return q + "'";
}

// A path in the test's temporary folder, unique to this process.
inline std::string TempPath(const std::string& name) {
    return ::testing::TempDir() + "qm_" + std::to_string(getpid()) + "_" + name;
}

// Runs a shell command line and collects what it printed on standard output and its exit status.
inline CalcRun RunCommand(const std::string& cmd) {
    CalcRun run;
    std::FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) return run;
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        run.out.append(buf, n);
    const int raw = pclose(p);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// Runs quillmark-calc with the arguments (and the text on standard input) and collects what it
// printed and its exit status.
inline CalcRun RunCalc(const std::vector<std::string>& args, const std::string& input = "") {
    static int serial = 0;
    const std::string base = TempPath("calc" + std::to_string(serial++));
    const std::string inPath = base + ".in", errPath = base + ".err";
    std::ofstream(inPath, std::ios::binary) << input;
    std::string cmd = QUILLMARK_CALC;
    for (const auto& a : args)
        cmd += " " + ShellQuote(a);
    cmd += " <" + ShellQuote(inPath) + " 2>" + ShellQuote(errPath);
    CalcRun run = RunCommand(cmd);
    std::ifstream errFile(errPath, std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(errFile), {});
    std::remove(inPath.c_str());
    std::remove(errPath.c_str());
    return run;
}

// Runs a bash script in which $CALC names the tool, for what needs the shell's redirections;
// what the script prints on standard output comes back in `out`.
inline CalcRun RunCalcScript(const std::string& script) {
    return RunCommand("CALC=" + ShellQuote(QUILLMARK_CALC) + " bash -c " + ShellQuote(script));
}

// The value of a money key ("59.5600") in the tool's JSON output, or "" when absent.
inline std::string JsonMoney(const std::string& json, const std::string& key) {
    const std::string needle = "\"" + key + "\":\"";
    const auto at = json.find(needle);
    if (at == std::string::npos) return "";
    const auto start = at + needle.size();
    return json.substr(start, json.find('"', start) - start);
}

}  // namespace qm::testing
