#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace qm::cli {

class CheckedOutput;

// Runs one calculation per CSV row of text (a header naming the options without their dashes,
// then one row per calculation, each from a fresh start). Writes CSV, or JSON Lines when json
// is set, to out; stops once out has failed. Returns the exit status; on a bad header the
// message goes to err.
int RunBatch(std::string_view text, bool json, CheckedOutput& out, std::FILE* err);

// Reads a whole file, or standard input for "-". False when it cannot be read.
bool ReadAll(const std::string& path, std::FILE* stdinFile, std::string& text);

}  // namespace qm::cli
