// Feeds arbitrary text to the batch reader and the money parser: neither may crash, any amount the
// parser accepts must survive the display form and back, and every line of JSON output must be
// valid JSON in valid UTF-8 whatever bytes the input holds. The reader scans its input a chunk
// at a time; read a byte at a time, the same input must give the same output, messages and status
// as read 64 KiB at a time, so a record, quote or line break split between chunks reads the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "../tests/support/json_check.h"
#include "cli/batch.h"
#include "cli/checked_output.h"
#include "core/currency.h"

namespace {

struct BatchRun {
    int status = 0;
    std::string out;
    std::string err;
};

BatchRun RunFromFile(std::string_view text, std::size_t chunkSize) {
    BatchRun run;
    std::FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    if (in == nullptr) std::abort();
    char* out = nullptr;
    std::size_t outSize = 0;
    char* err = nullptr;
    std::size_t errSize = 0;
    std::FILE* outFile = open_memstream(&out, &outSize);
    std::FILE* errFile = open_memstream(&err, &errSize);
    {
        qm::cli::CheckedOutput checked(outFile);
        run.status = qm::cli::RunBatch(in, false, checked, errFile, chunkSize);
        checked.flush();
    }
    std::fclose(outFile);
    std::fclose(errFile);
    std::fclose(in);
    run.out.assign(out, outSize);
    run.err.assign(err, errSize);
    std::free(out);
    std::free(err);
    return run;
}

}  // namespace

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

    if (size != 0) {
        const BatchRun whole = RunFromFile(text, qm::cli::kBatchChunkSize);
        const BatchRun bytewise = RunFromFile(text, 1);
        if (whole.status != bytewise.status || whole.out != bytewise.out ||
            whole.err != bytewise.err)
            std::abort();
    }
    return 0;
}
