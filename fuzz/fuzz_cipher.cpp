// The stub cipher: deciphering an enciphered text with the same key gives it back exactly, the
// enciphered form is printable, and deciphering arbitrary text never crashes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/cipher.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The first byte says how much of the rest is the key.
    if (input.empty()) return 0;
    const std::size_t keyLength = static_cast<unsigned char>(input[0]) % 64;
    const std::string_view rest = input.substr(1);
    const std::string_view key = rest.substr(0, keyLength);
    const std::string_view text = rest.substr(key.size());

    const std::string sealed = qm::Encipher(text, key);
    if (sealed.size() != text.size() + (text.size() + 2) / 3) std::abort();
    for (const char c : sealed)
        if (c < 59 || c > 122) std::abort();
    if (qm::Decipher(sealed, key) != text) std::abort();
    qm::Decipher(text, key);
    return 0;
}
