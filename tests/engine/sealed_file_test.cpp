// Sealed stub files: they round-trip with the passphrase, and a wrong passphrase, a changed
// byte, a cut-short or foreign file are each refused with their own reason.
#include "files/sealed_file.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using qm::SealError;

const std::string kStub = "Gross Pay: \t$500.00\nCheck Amt: \t$402.19\n";

class SealedFile : public ::testing::Test {
  protected:
    // One sealing shared by the cases: each key derivation takes a noticeable moment on purpose.
    static void SetUpTestSuite() {
        sealed_ = new std::string(qm::SealBytes(kStub, "pass phrase").bytes);
    }
    static void TearDownTestSuite() { delete sealed_; }
    static std::string* sealed_;
};
std::string* SealedFile::sealed_ = nullptr;

TEST_F(SealedFile, RoundTripsWithThePassphrase) {
    ASSERT_EQ(sealed_->size(), qm::kSealedHeaderBytes + kStub.size() + qm::kSealedTagBytes);
    EXPECT_TRUE(sealed_->starts_with("QMSEALED\x01"));
    EXPECT_TRUE(qm::IsSealedFile(*sealed_));
    EXPECT_EQ(sealed_->find("Gross Pay"), std::string::npos);
    const auto opened = qm::UnsealBytes(*sealed_, "pass phrase");
    EXPECT_EQ(opened.error, SealError::kNone);
    EXPECT_EQ(opened.bytes, kStub);
    // Salt and nonce are new for every file, so the same stub never seals the same way twice.
    const auto again = qm::SealBytes(kStub, "pass phrase");
    EXPECT_NE(again.bytes.substr(17, 40), sealed_->substr(17, 40));
    // An empty stub is allowed.
    const auto empty = qm::SealBytes("", "pass phrase");
    EXPECT_EQ(qm::UnsealBytes(empty.bytes, "pass phrase").bytes, "");
}

// A passphrase of no characters protects nothing, so sealing refuses it. Earlier versions sealed
// with one all the same, and such a file still opens: this one holds "Gross Pay: \t$500.00\n".
constexpr std::string_view kSealedByAnEarlierVersionWithNoPassphrase =
    "UU1TRUFMRUQBAgAAAAAAAQAcvMAu36cNWjAB0CJl81OTSSPdDi/ywhFETRaaqpPyz0UWXbSaQnnpglF9/yEgeAK15E3we8"
    "zph4qpF4Wmt5R20YUd0oV4OVJiaw0Q";

std::string FromBase64(std::string_view text) {
    static constexpr std::string_view kDigits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned bits = 0;
    int count = 0;
    for (const char c : text) {
        if (c == '=') break;
        bits = (bits << 6) | static_cast<unsigned>(kDigits.find(c));
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<char>((bits >> count) & 0xFF));
        }
    }
    return out;
}

TEST_F(SealedFile, AnEmptyPassphraseDoesNotSealButAnOldFileSealedWithOneOpens) {
    const auto sealed = qm::SealBytes(kStub, "");
    EXPECT_EQ(sealed.error, SealError::kEmptyPassphrase);
    EXPECT_EQ(sealed.bytes, "");
    EXPECT_NE(qm::DescribeSealError(SealError::kEmptyPassphrase).find("empty"), std::string::npos);

    const std::string old = FromBase64(kSealedByAnEarlierVersionWithNoPassphrase);
    const auto opened = qm::UnsealBytes(old, "");
    EXPECT_EQ(opened.error, SealError::kNone);
    EXPECT_EQ(opened.bytes, "Gross Pay: \t$500.00\n");
    // A file sealed with a passphrase does not open without it.
    EXPECT_EQ(qm::UnsealBytes(*sealed_, "").error, SealError::kWrongPassphrase);
}

TEST_F(SealedFile, WrongPassphraseOrAnyChangedByteIsRefused) {
    EXPECT_EQ(qm::UnsealBytes(*sealed_, "pass phrasE").error, SealError::kWrongPassphrase);
    // A byte of the limits, the salt, the nonce, the encrypted stub and the tag.
    for (const std::size_t at : {9ul, 20ul, 40ul, 60ul, sealed_->size() - 1}) {
        std::string changed = *sealed_;
        changed[at] = static_cast<char>(changed[at] ^ 0x01);
        const auto opened = qm::UnsealBytes(changed, "pass phrase");
        EXPECT_EQ(opened.error, SealError::kWrongPassphrase) << "byte " << at;
        EXPECT_EQ(opened.bytes, "") << "byte " << at;
    }
    EXPECT_EQ(qm::DescribeSealError(SealError::kWrongPassphrase),
              "The passphrase is wrong, or the file was changed after it was sealed.");
}

TEST_F(SealedFile, ForeignCutShortAndNewerFilesAreToldApart) {
    struct Case {
        std::string bytes;
        SealError error;
    } cases[] = {
        {kStub, SealError::kNotSealed},
        {"", SealError::kNotSealed},
        {"QMSEALED", SealError::kDamaged},
        {sealed_->substr(0, qm::kSealedHeaderBytes + qm::kSealedTagBytes - 1), SealError::kDamaged},
        {"QMSEALED\x02" + sealed_->substr(9), SealError::kNewerVersion},
        {"QMSEALED" + std::string(1, '\0') + sealed_->substr(9), SealError::kDamaged},
        // A memory limit of 4 TiB would be a denial of service; it is refused before any work.
        {sealed_->substr(0, 13) + "\xff\xff\xff\xff" + sealed_->substr(17), SealError::kDamaged},
        {sealed_->substr(0, 9) + std::string(4, '\0') + sealed_->substr(13), SealError::kDamaged},
        {"QMSEALED\x01" + std::string(2 * 1024 * 1024, 'x'), SealError::kTooLarge},
    };
    for (const auto& c : cases) {
        const auto opened = qm::UnsealBytes(c.bytes, "pass phrase");
        EXPECT_EQ(opened.error, c.error) << c.bytes.substr(0, 12);
        EXPECT_FALSE(qm::DescribeSealError(c.error).empty());
    }
}

}  // namespace
