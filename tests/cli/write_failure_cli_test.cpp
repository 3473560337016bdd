// The tool's output going nowhere: a full disk, a closed standard output, a reader that left.
// Each must give a non-zero status, with the system's reason except for the broken pipe.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "support/run_calc.h"

namespace {

using qm::testing::RunCalc;
using qm::testing::RunCalcScript;
using qm::testing::ShellQuote;
using qm::testing::TempPath;

class WriteFailure : public ::testing::Test {
  protected:
    void SetUp() override {
        std::ofstream(keyPath_) << "secret\nsecond line\n";
        std::ofstream csv(csvPath_);
        csv << "income\n";
        for (int i = 0; i < 40000; ++i)
            csv << 500 + i % 100 << '\n';
    }
    void TearDown() override {
        std::remove(keyPath_.c_str());
        std::remove(csvPath_.c_str());
    }
    const std::string keyPath_ = TempPath("wf_key");
    const std::string csvPath_ = TempPath("wf_batch.csv");
};

TEST_F(WriteFailure, EveryKindOfOutputOnAFullDiskFailsWithTheReason) {
    const std::string cases[] = {
        "$CALC --income 500",
        "$CALC --income 500 --json",
        "$CALC --help",
        "$CALC --version",
        "$CALC --batch " + ShellQuote(csvPath_),
        "$CALC --batch " + ShellQuote(csvPath_) + " --json",
        "echo 'Gross Pay' | $CALC --encipher --key-file " + ShellQuote(keyPath_),
        "echo 'AW>c`cMquSifqK' | $CALC --decipher --key-file " + ShellQuote(keyPath_),
    };
    for (const auto& command : cases) {
        // Standard error goes to the captured output; the result goes to the full device.
        const auto run = RunCalcScript(command + " 2>&1 >/dev/full; echo \"status=$?\"");
        EXPECT_NE(run.out.find("write error: No space left on device"), std::string::npos)
            << command << ": " << run.out;
        EXPECT_NE(run.out.find("status=1"), std::string::npos) << command << ": " << run.out;
    }
}

TEST_F(WriteFailure, ClosedStandardOutputIsAFailure) {
    for (const std::string command : {"$CALC --income 500", "$CALC --help"}) {
        const auto run = RunCalcScript(command + " 2>&1 >&-; echo \"status=$?\"");
        EXPECT_NE(run.out.find("write error: Bad file descriptor"), std::string::npos)
            << command << ": " << run.out;
        EXPECT_NE(run.out.find("status=1"), std::string::npos) << command << ": " << run.out;
    }
}

TEST_F(WriteFailure, BrokenPipeEndsQuietlyWithAFailureStatus) {
    // With SIGPIPE ignored the write fails with EPIPE: no message, but not a success either, and
    // the batch stops instead of calculating every remaining row.
    const auto run =
        RunCalcScript("trap '' PIPE; $CALC --batch " + ShellQuote(csvPath_) + " 2>" +
                      ShellQuote(TempPath("wf_err")) +
                      " | head -c 1 >/dev/null; echo \"status=${PIPESTATUS[0]}\"; cat " +
                      ShellQuote(TempPath("wf_err")) + "; rm -f " + ShellQuote(TempPath("wf_err")));
    EXPECT_EQ(run.out, "status=1\n");
}

TEST_F(WriteFailure, KeyFileIsAFileAndOnlyItsFirstLineIsRead) {
    // Standard input is the text, so it cannot be the key as well.
    const auto dash = RunCalc({"--encipher", "--key-file", "-"}, "the key\n");
    EXPECT_EQ(dash.status, 2);
    EXPECT_NE(dash.err.find("standard input carries the text"), std::string::npos) << dash.err;
    EXPECT_EQ(dash.out, "");

    // A file without line breaks is refused after a bounded read, not read whole.
    const auto endless = RunCalc({"--encipher", "--key-file", "/dev/zero"}, "text");
    EXPECT_EQ(endless.status, 1);
    EXPECT_NE(endless.err.find("longer than 1024 bytes"), std::string::npos) << endless.err;
    EXPECT_EQ(endless.out, "");

    const auto folder = RunCalc({"--encipher", "--key-file", ::testing::TempDir()}, "text");
    EXPECT_EQ(folder.status, 1);
    EXPECT_NE(folder.err.find("Is a directory"), std::string::npos) << folder.err;

    // The second line of the key file is not part of the key.
    const std::string firstOnly = TempPath("wf_first");
    std::ofstream(firstOnly) << "secret";
    const auto a = RunCalc({"--encipher", "--key-file", keyPath_}, "Gross Pay");
    const auto b = RunCalc({"--encipher", "--key-file", firstOnly}, "Gross Pay");
    std::remove(firstOnly.c_str());
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.out, b.out);
    EXPECT_FALSE(a.out.empty());
}

}  // namespace
