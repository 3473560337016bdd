#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace qm::cli {

class CheckedOutput;

// How much of a batch input is read at a time. A row may be longer than this (it is read whole);
// a row longer than kBatchRowMax is reported as a failed row instead of being kept in memory.
inline constexpr std::size_t kBatchChunkSize = std::size_t{1} << 16;
inline constexpr std::size_t kBatchRowMax = std::size_t{1} << 20;

// Runs one calculation per CSV row (a header naming the options without their dashes, then one
// row per calculation, each from a fresh start). Writes CSV, or JSON Lines when json is set, to
// out as the rows are read, so memory stays the same however long the input is. Returns the exit
// status; a bad header or an unreadable input is reported on err. Stops once out has failed
// (the caller's out.finish() tells why).
int RunBatch(std::FILE* in, bool json, CheckedOutput& out, std::FILE* err,
             std::size_t chunkSize = kBatchChunkSize);

// The same over a text already in memory.
int RunBatch(std::string_view text, bool json, CheckedOutput& out, std::FILE* err);

// Reads a whole file, or standard input for "-". False when it cannot be read.
bool ReadAll(const std::string& path, std::FILE* stdinFile, std::string& text);

}  // namespace qm::cli
