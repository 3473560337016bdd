// Feeds arbitrary text to the batch reader and the money parser: neither may crash, and any
// amount the parser accepts must survive the display form and back.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "cli/batch.h"
#include "cli/checked_output.h"
#include "core/currency.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto amount = qm::ParseMoney(text)) {
        const auto again = qm::ParseMoney(qm::FormatCurrency(*amount));
        if (!again || *again != qm::RoundToCents(*amount)) std::abort();
    }
    static std::FILE* sink = std::fopen("/dev/null", "w");
    qm::cli::CheckedOutput out(sink);
    qm::cli::RunBatch(text, size % 2 == 0, out, sink);
    return 0;
}
