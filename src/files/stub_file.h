#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qm {

// A pay stub file is single-byte plain text. Larger files are not stubs and are refused.
inline constexpr std::size_t kMaxStubFileBytes = std::size_t{1024} * 1024;

enum class StubReadError {
    kNone,
    kTooLarge,
    kBinary,
};

struct StubFileText {
    StubReadError error = StubReadError::kNone;
    std::string text;  // line feeds only
};

// The display text of a file's bytes: CRLF (or a lone CR) becomes LF. Refuses more than
// kMaxStubFileBytes and bytes no text file holds (NUL and most control codes).
StubFileText StubTextFromFile(std::string_view bytes);

// The file bytes of a display text: lines end in LF.
std::string StubFileFromText(std::string_view text);

// A sentence for the user about a refused file.
std::string DescribeStubReadError(StubReadError error);

}  // namespace qm
