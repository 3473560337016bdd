// quillmark-calc --seal/--unseal: sealed stubs round-trip; a wrong passphrase or a changed byte
// is refused with a clear message and a failure status, never printed as garbage.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "support/run_calc.h"

namespace {

using qm::testing::RunCalc;

// Seals one stub, then opens it four ways: with the right key, with a wrong key, after a change,
// and without having been sealed. The three refusals must leave standard output empty or name
// their reason, with status 1.
TEST(SealedCli, RoundTripAndRefusals) {
    const std::string dir = ::testing::TempDir();
    const std::string key = dir + "qm_seal_key", wrong = dir + "qm_seal_wrong";
    // The temporary stream closes at the end of the statement, so the key is on disk before the
    // tool runs.
    std::ofstream(key) << "correct horse battery\nnot part of the key\n";
    // The wrong passphrase begins with the whole right one, so comparing only a prefix would not
    // pass the test.
    std::ofstream(wrong) << "correct horse battery staple\n";
    const std::string stub = "Gross Pay: \t$500.00\n Check Amt: \t$402.19\n";

    const auto sealed = RunCalc({"--seal", "--key-file", key}, stub);
    ASSERT_EQ(sealed.status, 0) << sealed.err;
    EXPECT_TRUE(sealed.out.starts_with("QMSEALED"));
    EXPECT_EQ(sealed.out.find("Gross Pay"), std::string::npos);

    const auto opened = RunCalc({"--unseal", "--key-file", key}, sealed.out);
    EXPECT_EQ(opened.status, 0) << opened.err;
    EXPECT_EQ(opened.out, stub);

    const auto refused = RunCalc({"--unseal", "--key-file", wrong}, sealed.out);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("The passphrase is wrong, or the file was changed"),
              std::string::npos)
        << refused.err;

    std::string changed = sealed.out;
    // XOR with 0x20 flips one bit of the middle byte: the byte is sure to differ while the length
    // stays the same.
    changed[changed.size() / 2] ^= 0x20;
    const auto tampered = RunCalc({"--unseal", "--key-file", key}, changed);
    EXPECT_EQ(tampered.status, 1);
    EXPECT_EQ(tampered.out, "");
    EXPECT_NE(tampered.err.find("changed after it was sealed"), std::string::npos);

    const auto plain = RunCalc({"--unseal", "--key-file", key}, stub);
    EXPECT_EQ(plain.status, 1);
    EXPECT_NE(plain.err.find("not a sealed pay stub"), std::string::npos) << plain.err;

    std::remove(key.c_str());
    std::remove(wrong.c_str());
}

}  // namespace
