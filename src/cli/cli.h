#pragma once

#include <cstdio>

namespace qm::cli {

// Exit statuses of quillmark-calc.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // a calculation or batch row could not be carried out
inline constexpr int kExitUsage = 2;   // unknown option or malformed value

// The whole tool: arguments in, stub or JSON or CSV out, an exit status back.
int RunCli(int argc, const char* const* argv, std::FILE* in, std::FILE* out, std::FILE* err);

}  // namespace qm::cli
