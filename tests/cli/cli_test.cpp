#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

TEST(Cli, HelpExitsZero) {
    std::FILE* p = popen(QUILLMARK_CALC " --help", "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p))
        out += buf;
    EXPECT_EQ(pclose(p), 0);
    EXPECT_NE(out.find("--income"), std::string::npos);
}

}  // namespace
