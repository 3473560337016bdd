/*
 * Encrypts bytes under a passphrase into one self-describing buffer and turns such a buffer back
 * into the bytes. Sealing lays out the header with a fresh salt and nonce, derives the key from it
 * and encrypts behind it; opening checks the header, derives the same key and decrypts. Both
 * directions read the salt and limits through ReadSealedHeader, so they cannot disagree about the
 * layout. Failures come back as a SealError with empty bytes, and derived keys are wiped before
 * the functions that made them return.
 */
#include "files/sealed_file.h"

#include <sodium.h>

#include "files/stub_file.h"

namespace qm {

namespace {

// Each field starts where the one before it ends: 8 + 1 = 9, + 4 = 13, + 4 = 17, + 16 = 33, and
// the 24-byte nonce ends at 57.
constexpr std::size_t kMagicBytes = 8;
constexpr std::size_t kOpsAt = 9;
constexpr std::size_t kMemAt = 13;
constexpr std::size_t kSaltAt = 17;
constexpr std::size_t kNonceAt = 33;
static_assert(crypto_pwhash_SALTBYTES == 16);
static_assert(crypto_aead_xchacha20poly1305_ietf_NPUBBYTES == 24);
static_assert(crypto_aead_xchacha20poly1305_ietf_ABYTES == kSealedTagBytes);
static_assert(crypto_aead_xchacha20poly1305_ietf_KEYBYTES == kSealedKeyBytes);
static_assert(kNonceAt + 24 == kSealedHeaderBytes);

const unsigned char* Bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

void PutU32(std::string& out, std::size_t at, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i) {
        out[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
    }
}

// Goes from the highest byte down, so 00 00 01 00 gives 65536. The unsigned cast keeps a byte of
// 0x80 or more from being sign-extended over the higher bits.
std::uint32_t GetU32(std::string_view in, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 4; i-- > 0;) {
        v = (v << 8) | static_cast<unsigned char>(in[at + i]);
    }
    return v;
}

// sodium_init returns 1 when it has already run, so calling this before each operation is
// harmless; only a negative result is a failure.
bool Ready() {
    return sodium_init() >= 0;
}

// The key of a passphrase; false when the memory for it cannot be had.
bool DeriveKey(std::string_view passphrase, const SealedHeader& h,
               unsigned char (&key)[kSealedKeyBytes]) {
    // The limits come from the header, not from the library's current defaults, so a file still
    // gives the same key if those defaults change.
    return crypto_pwhash(key, sizeof key, passphrase.data(), passphrase.size(), Bytes(h.salt),
                         h.opsLimit, std::size_t{h.memLimitKiB} * 1024,
                         crypto_pwhash_ALG_ARGON2ID13) == 0;
}

}  // namespace

bool IsSealedFile(std::string_view bytes) {
    return bytes.starts_with(kSealedMagic);
}

SealError ReadSealedHeader(std::string_view sealed, SealedHeader& header) {
    if (sealed.size() < kMagicBytes || !IsSealedFile(sealed)) return SealError::kNotSealed;
    if (sealed.size() < kMagicBytes + 1) return SealError::kDamaged;
    // Tested before the full length, because a newer format may have a shorter header and should
    // not be reported as damaged. Version 0 falls through to kDamaged.
    if (static_cast<unsigned char>(sealed[kMagicBytes]) > kSealedVersion)
        return SealError::kNewerVersion;
    if (static_cast<unsigned char>(sealed[kMagicBytes]) != kSealedVersion ||
        sealed.size() < kSealedHeaderBytes + kSealedTagBytes)
        return SealError::kDamaged;
    if (sealed.size() > kMaxStubFileBytes + kSealedHeaderBytes + kSealedTagBytes)
        return SealError::kTooLarge;
    header.opsLimit = GetU32(sealed, kOpsAt);
    header.memLimitKiB = GetU32(sealed, kMemAt);
    // The salt is a view into the caller's buffer, which must stay alive and unmoved until the key
    // is derived.
    header.salt = sealed.substr(kSaltAt, crypto_pwhash_SALTBYTES);
    const std::size_t memory = std::size_t{header.memLimitKiB} * 1024;
    // Nothing has authenticated the header yet, as that takes the key, so the limits are bounded
    // here before any derivation spends time or memory on them.
    if (header.opsLimit < crypto_pwhash_OPSLIMIT_MIN ||
        header.opsLimit > crypto_pwhash_OPSLIMIT_MODERATE || memory < crypto_pwhash_MEMLIMIT_MIN ||
        memory > crypto_pwhash_MEMLIMIT_MODERATE)
        return SealError::kDamaged;
    return SealError::kNone;
}

SealResult OpenSealed(std::string_view sealed, const unsigned char (&key)[kSealedKeyBytes]) {
    // Repeated for callers that come with a key of their own; without it the subtraction below
    // could wrap around.
    if (sealed.size() < kSealedHeaderBytes + kSealedTagBytes) return {SealError::kDamaged, {}};
    if (!Ready()) return {SealError::kNoMemory, {}};
    const std::string_view body = sealed.substr(kSealedHeaderBytes);
    SealResult result;
    result.bytes.resize(body.size() - kSealedTagBytes);
    unsigned long long length = 0;
    // The header goes in as associated data, so an altered limit or salt fails here even with the
    // right key.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char*>(result.bytes.data()), &length, nullptr, Bytes(body),
            body.size(), Bytes(sealed), kSealedHeaderBytes, Bytes(sealed.substr(kNonceAt)),
            key) != 0)
        return {SealError::kWrongPassphrase, {}};
    result.bytes.resize(length);
    return result;
}

SealResult SealBytes(std::string_view plain, std::string_view passphrase) {
    if (passphrase.empty()) return {SealError::kEmptyPassphrase, {}};
    if (plain.size() > kMaxStubFileBytes) return {SealError::kTooLarge, {}};
    if (!Ready()) return {SealError::kNoMemory, {}};
    std::string out(kSealedHeaderBytes + plain.size() + kSealedTagBytes, '\0');
    out.replace(0, kMagicBytes, kSealedMagic);
    out[kMagicBytes] = static_cast<char>(kSealedVersion);
    PutU32(out, kOpsAt, crypto_pwhash_OPSLIMIT_INTERACTIVE);
    PutU32(out, kMemAt, crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024);
    auto* header = reinterpret_cast<unsigned char*>(out.data());
    randombytes_buf(header + kSaltAt, crypto_pwhash_SALTBYTES);
    randombytes_buf(header + kNonceAt, crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);

    SealedHeader h;
    // The header must be complete by now: the key depends on its salt and limits, and the
    // encryption below authenticates all of it.
    ReadSealedHeader(out, h);
    unsigned char key[kSealedKeyBytes];
    if (!DeriveKey(passphrase, h, key)) {
        sodium_memzero(key, sizeof key);
        return {SealError::kNoMemory, {}};
    }
    unsigned long long length = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(header + kSealedHeaderBytes, &length, Bytes(plain),
                                               plain.size(), header, kSealedHeaderBytes, nullptr,
                                               header + kNonceAt, key);
    sodium_memzero(key, sizeof key);
    out.resize(kSealedHeaderBytes + length);
    return {SealError::kNone, std::move(out)};
}

// An empty passphrase is refused only when sealing: earlier versions sealed with one, and a file
// someone sealed that way must still open.
SealResult UnsealBytes(std::string_view sealed, std::string_view passphrase) {
    SealedHeader h;
    if (const SealError e = ReadSealedHeader(sealed, h); e != SealError::kNone) return {e, {}};
    if (!Ready()) return {SealError::kNoMemory, {}};
    unsigned char key[kSealedKeyBytes];
    if (!DeriveKey(passphrase, h, key)) {
        sodium_memzero(key, sizeof key);
        return {SealError::kNoMemory, {}};
    }
    SealResult result = OpenSealed(sealed, key);
    // Wiped whether or not the decryption succeeded.
    sodium_memzero(key, sizeof key);
    return result;
}

std::string DescribeSealError(SealError error) {
    switch (error) {
        case SealError::kNotSealed:
            return "The file is not a sealed pay stub.";
        case SealError::kNewerVersion:
            return "The file was sealed by a newer version of Quillmark, which it needs to open.";
        case SealError::kDamaged:
            return "The sealed file is damaged: it is cut short or its header is not valid.";
        case SealError::kWrongPassphrase:
            return "The passphrase is wrong, or the file was changed after it was sealed.";
        case SealError::kTooLarge:
            return "The file is larger than 1 MiB, so it is not a pay stub.";
        case SealError::kNoMemory:
            return "There is not enough memory to derive the key from the passphrase.";
        case SealError::kEmptyPassphrase:
            return "The passphrase is empty. Sealing takes a passphrase of at least one character.";
        case SealError::kNone:
            break;
    }
    return {};
}

void WipeSecret(char* bytes, std::size_t size) {
    sodium_memzero(bytes, size);
}

void WipeSecret(std::string& secret) {
    // Wiping comes first, since after clear() the size is 0 and nothing would be overwritten.
    sodium_memzero(secret.data(), secret.size());
    secret.clear();
}

}  // namespace qm
