// The sealed-file reader on arbitrary bytes: the header check and the decryption refuse what no
// sealing wrote, without crashing. The key derivation is left out (it is slow on purpose and
// only ever sees the header's checked limits); a fixed key stands for its result.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/sealed_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    qm::SealedHeader header;
    const qm::SealError error = qm::ReadSealedHeader(bytes, header);
    if (error != qm::SealError::kNone) {
        if (qm::DescribeSealError(error).empty()) std::abort();
        return 0;
    }
    if (header.salt.size() != 16) std::abort();
    static const unsigned char key[qm::kSealedKeyBytes] = {1, 2, 3, 4, 5, 6, 7, 8};
    const qm::SealResult opened = qm::OpenSealed(bytes, key);
    if (opened.error == qm::SealError::kNone &&
        opened.bytes.size() != size - qm::kSealedHeaderBytes - qm::kSealedTagBytes)
        std::abort();
    return 0;
}
