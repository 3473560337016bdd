// The edges of the key and of the text for --encipher, --decipher, --seal and --unseal: a key
// file that is standard input under another name, an empty passphrase, and more text than a pay
// stub holds, which is refused without being read whole.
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

const char* const kModes[] = {"--encipher", "--decipher", "--seal", "--unseal"};

class KeyAndInput : public ::testing::Test {
  protected:
    void SetUp() override {
        std::ofstream(keyPath_) << "correct horse\n";
        std::ofstream(emptyKeyPath_) << "\nsecond line\n";
    }
    void TearDown() override {
        std::remove(keyPath_.c_str());
        std::remove(emptyKeyPath_.c_str());
    }
    const std::string keyPath_ = TempPath("kai_key");
    const std::string emptyKeyPath_ = TempPath("kai_empty_key");
};

// "-" was refused, but /dev/stdin got round it: the key line was taken from the text and the rest
// sealed, with status 0.
TEST_F(KeyAndInput, AKeyFileThatIsStandardInputIsRefused) {
    for (const char* mode : kModes) {
        for (const char* path : {"/dev/stdin", "/proc/self/fd/0"}) {
            // Standard input from a file, as RunCalc gives it, and from a pipe.
            const auto run = RunCalc({mode, "--key-file", path}, "secret\nGross Pay\n");
            EXPECT_EQ(run.status, 2) << mode << " " << path;
            EXPECT_EQ(run.out, "") << mode << " " << path;
            EXPECT_NE(run.err.find("--key-file needs a file: standard input carries the text"),
                      std::string::npos)
                << run.err;
            const auto piped =
                RunCalcScript("printf 'secret\\nGross Pay\\n' | $CALC " + std::string(mode) +
                              " --key-file " + path + " 2>&1; echo \"status=$?\"");
            EXPECT_NE(piped.out.find("standard input carries the text"), std::string::npos)
                << piped.out;
            EXPECT_NE(piped.out.find("status=2"), std::string::npos) << piped.out;
        }
    }
    // Another pipe than standard input is a key file like any other.
    const auto other = RunCalcScript("printf 'Gross Pay' | $CALC --encipher --key-file <(echo k)");
    EXPECT_EQ(other.status, 0);
    EXPECT_FALSE(other.out.empty());
}

TEST_F(KeyAndInput, AnEmptyPassphraseDoesNotSeal) {
    const auto sealed = RunCalc({"--seal", "--key-file", emptyKeyPath_}, "Gross Pay\n");
    EXPECT_EQ(sealed.status, 1);
    EXPECT_EQ(sealed.out, "");
    EXPECT_NE(sealed.err.find("The passphrase is empty"), std::string::npos) << sealed.err;

    const auto good = RunCalc({"--seal", "--key-file", keyPath_}, "Gross Pay\n");
    ASSERT_EQ(good.status, 0) << good.err;
    // Opening with one is no risk (files sealed so by earlier versions still open), and a file
    // sealed with a passphrase does not open without it.
    const auto opened = RunCalc({"--unseal", "--key-file", emptyKeyPath_}, good.out);
    EXPECT_EQ(opened.status, 1);
    EXPECT_EQ(opened.out, "");
    EXPECT_EQ(opened.err.find("The passphrase is empty"), std::string::npos) << opened.err;

    // The stub cipher only scrambles; an empty key is a key there, as in the desktop program.
    const auto scrambled = RunCalc({"--encipher", "--key-file", emptyKeyPath_}, "Gross Pay\n");
    EXPECT_EQ(scrambled.status, 0) << scrambled.err;
}

// 500 MB to --seal took 527 MB of memory, and --unseal < /dev/zero ran out of memory: reading
// stops past the limit. Whether it stopped shows in the writer, which loses its reader.
TEST_F(KeyAndInput, MoreTextThanAStubHoldsIsRefusedWithoutReadingItAll) {
    for (const char* mode : kModes) {
        const auto run = RunCalcScript("head -c 50000000 /dev/zero | $CALC " + std::string(mode) +
                                       " --key-file " + ShellQuote(keyPath_) +
                                       " 2>&1 >/dev/null; echo \"status=${PIPESTATUS[1]} "
                                       "writer=${PIPESTATUS[0]}\"");
        EXPECT_NE(run.out.find("standard input holds more than a pay stub can"), std::string::npos)
            << mode << ": " << run.out;
        EXPECT_NE(run.out.find("status=1 writer=141"), std::string::npos)
            << mode << ": " << run.out;
    }
    // An endless input ends too.
    const auto endless =
        RunCalcScript("timeout 60 $CALC --unseal --key-file " + ShellQuote(keyPath_) +
                      " </dev/zero 2>&1; echo \"status=$?\"");
    EXPECT_NE(endless.out.find("status=1"), std::string::npos) << endless.out;

    // A stub of the largest size still seals and opens.
    const std::string stub(1024 * 1024, 'x');
    const auto sealed = RunCalc({"--seal", "--key-file", keyPath_}, stub);
    ASSERT_EQ(sealed.status, 0) << sealed.err;
    const auto opened = RunCalc({"--unseal", "--key-file", keyPath_}, sealed.out);
    EXPECT_EQ(opened.status, 0) << opened.err;
    EXPECT_EQ(opened.out, stub);
    const auto enciphered = RunCalc({"--encipher", "--key-file", keyPath_}, stub);
    ASSERT_EQ(enciphered.status, 0) << enciphered.err;
    const auto deciphered =
        RunCalc({"--decipher", "--key-file", keyPath_}, enciphered.out + "\r\n");
    EXPECT_EQ(deciphered.status, 0) << deciphered.err;
    EXPECT_EQ(deciphered.out, stub);
}

}  // namespace
