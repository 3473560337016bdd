// The pay stub file reader on arbitrary bytes: it refuses or gives text with line feeds only,
// and what it gives, written and read again, stays the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/stub_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const qm::StubFileText read = qm::StubTextFromFile(bytes);
    if (read.error != qm::StubReadError::kNone) {
        if (!read.text.empty() || qm::DescribeStubReadError(read.error).empty()) std::abort();
        return 0;
    }
    if (read.text.find('\r') != std::string_view::npos) std::abort();
    const qm::StubFileText again = qm::StubTextFromFile(qm::StubFileFromText(read.text));
    if (again.error != qm::StubReadError::kNone || again.text != read.text) std::abort();
    return 0;
}
