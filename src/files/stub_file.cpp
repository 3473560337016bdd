#include "files/stub_file.h"

namespace qm {

namespace {

bool IsTextByte(unsigned char c) {
    // TAB, LF, FF and CR are the control codes a text file holds; anything else below a space
    // (NUL above all) marks a binary file.
    return c >= 0x20 || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

std::string ToLineFeeds(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            out.push_back('\n');
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            out.push_back(bytes[i]);
        }
    }
    return out;
}

}  // namespace

StubFileText StubTextFromFile(std::string_view bytes) {
    if (bytes.size() > kMaxStubFileBytes) return {StubReadError::kTooLarge, {}};
    for (const char c : bytes)
        if (!IsTextByte(static_cast<unsigned char>(c))) return {StubReadError::kBinary, {}};
    return {StubReadError::kNone, ToLineFeeds(bytes)};
}

std::string StubFileFromText(std::string_view text) {
    return ToLineFeeds(text);
}

std::string DescribeStubReadError(StubReadError error) {
    switch (error) {
        case StubReadError::kTooLarge:
            return "The file is larger than 1 MiB, so it is not a pay stub.";
        case StubReadError::kBinary:
            return "The file is not a plain-text pay stub.";
        case StubReadError::kNone:
            break;
    }
    return {};
}

}  // namespace qm
