// Pay stub files: what reading a file gives as text, and what writing the text puts in the file.
#include "files/stub_file.h"

#include <gtest/gtest.h>

#include <string>

namespace qm {
namespace {

TEST(StubFile, ReadingCases) {
    struct Case {
        const char* name;
        std::string bytes;
        StubReadError error;
        std::string text;
    };
    // A CR LF pair counts as one line end, so "a\r\nb\r\n" gives two line feeds, not four. The NUL
    // case passes its length of 4 because a plain literal would end at the NUL. The last two rows
    // fix the size limit as inclusive: kMaxStubFileBytes is read, one byte more is refused.
    const Case cases[] = {
        {"LF lines stay as they are", "Gross Pay: \t$500.00\n\n", StubReadError::kNone,
         "Gross Pay: \t$500.00\n\n"},
        {"CRLF lines become LF", "a\r\nb\r\n", StubReadError::kNone, "a\nb\n"},
        {"a lone CR is a line end", "a\rb", StubReadError::kNone, "a\nb"},
        {"enciphered text and Latin-1 letters are text", "AW>c`cMq\xe9\xfc", StubReadError::kNone,
         "AW>c`cMq\xe9\xfc"},
        {"a NUL byte marks a binary file", std::string("ab\0c", 4), StubReadError::kBinary, ""},
        {"other control codes mark a binary file", "PK\x03\x04", StubReadError::kBinary, ""},
        {"exactly 1 MiB is read", std::string(kMaxStubFileBytes, 'x'), StubReadError::kNone,
         std::string(kMaxStubFileBytes, 'x')},
        {"over 1 MiB is refused", std::string(kMaxStubFileBytes + 1, 'x'), StubReadError::kTooLarge,
         ""},
    };
    for (const Case& c : cases) {
        const StubFileText got = StubTextFromFile(c.bytes);
        EXPECT_EQ(got.error, c.error) << c.name;
        // A refused file must give empty text, never the part read before the problem.
        EXPECT_EQ(got.text, c.text) << c.name;
    }
}

TEST(StubFile, WritesLineFeedsOnly) {
    // Tabs pass through unchanged; just the CR of the CR LF pair is dropped.
    EXPECT_EQ(StubFileFromText("a\r\nb\n\tc"), "a\nb\n\tc");
}

}  // namespace
}  // namespace qm
