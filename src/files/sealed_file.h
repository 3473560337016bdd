#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qm {

// A sealed pay stub file: the stub's bytes encrypted under a passphrase, so that only someone
// who knows the passphrase can read it and any change to the file is noticed. (The classic
// stub cipher only scrambles the text; this is the protection.)
//
// Format, version 1; integers little-endian:
//
//   offset  size   field
//   0       8      magic "QMSEALED"
//   8       1      format version: 1
//   9       4      Argon2id operations limit
//   13      4      Argon2id memory limit, in KiB
//   17      16     salt, random for each file
//   33      24     nonce, random for each file
//   57      n+16   the n stub bytes encrypted with XChaCha20-Poly1305 (IETF), its 16-byte tag last
//
// The 32-byte key is Argon2id (libsodium crypto_pwhash, ARGON2ID13) of the passphrase's bytes
// (UTF-8 in the desktop program) with the salt and the two limits of the header; files are
// written with libsodium's interactive limits. The 57 header bytes are the associated data of
// the encryption, so a change to any byte of the file fails the check. Limits above libsodium's
// moderate ones are refused when reading, so a file cannot demand unbounded work.

inline constexpr std::string_view kSealedMagic = "QMSEALED";
inline constexpr std::uint8_t kSealedVersion = 1;
inline constexpr std::size_t kSealedHeaderBytes = 57;
inline constexpr std::size_t kSealedTagBytes = 16;
inline constexpr std::size_t kSealedKeyBytes = 32;

enum class SealError {
    kNone,
    kNotSealed,        // no magic: some other file
    kNewerVersion,     // a format this program does not know
    kDamaged,          // cut short, or a header that no sealing wrote
    kWrongPassphrase,  // the check failed: wrong passphrase, or the file was changed
    kTooLarge,         // more than a pay stub holds
    kNoMemory,         // the key could not be derived
    kEmptyPassphrase,  // sealing with a passphrase of no characters protects nothing
};

struct SealResult {
    SealError error = SealError::kNone;
    std::string bytes;  // the sealed file, or the opened stub bytes
};

// True when the bytes start like a sealed file (Open then asks for the passphrase).
bool IsSealedFile(std::string_view bytes);

SealResult SealBytes(std::string_view plain, std::string_view passphrase);
SealResult UnsealBytes(std::string_view sealed, std::string_view passphrase);

// A sentence for the user.
std::string DescribeSealError(SealError error);

// Overwrites a secret's bytes before its storage is given back.
void WipeSecret(std::string& secret);
void WipeSecret(char* bytes, std::size_t size);

// The two halves of UnsealBytes, apart so that the reader can be exercised without the
// deliberately slow key derivation: the header check, then the decryption with a derived key.
struct SealedHeader {
    std::uint32_t opsLimit = 0;
    std::uint32_t memLimitKiB = 0;
    std::string_view salt;
};
SealError ReadSealedHeader(std::string_view sealed, SealedHeader& header);
SealResult OpenSealed(std::string_view sealed, const unsigned char (&key)[kSealedKeyBytes]);

}  // namespace qm
