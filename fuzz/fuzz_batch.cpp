// Feeds arbitrary text to the batch reader and the money parser: neither may crash, any amount the
// parser accepts must survive the display form and back, and every line of JSON output must be
// valid JSON in valid UTF-8 whatever bytes the input holds.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "../tests/support/json_check.h"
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
    {
        qm::cli::CheckedOutput out(sink);
        qm::cli::RunBatch(text, false, out, sink);
    }
    char* json = nullptr;
    std::size_t jsonSize = 0;
    std::FILE* jsonFile = open_memstream(&json, &jsonSize);
    {
        qm::cli::CheckedOutput out(jsonFile);
        qm::cli::RunBatch(text, true, out, sink);
        out.flush();
    }
    std::fclose(jsonFile);
    for (std::string_view rest(json, jsonSize); !rest.empty();) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) std::abort();  // every line ends with a line break
        if (!qm::testing::JsonReader::ReadObject(rest.substr(0, end))) std::abort();
        rest.remove_prefix(end + 1);
    }
    std::free(json);
    return 0;
}
