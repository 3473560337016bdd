#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "calc/one_shot.h"

namespace qm::cli {

// The most any one row writer below writes. A batch keeps that much room free in its output
// buffer and writes each row straight into it.
inline constexpr std::size_t kCsvRowMax = 1024;
inline constexpr std::size_t kJsonRowMax = 4096;

// The result of one calculation as one JSON object; the stub text is added when asked for.
void AppendJson(std::string& out, const CalcResult& result, int stateCode, bool withStub);
char* WriteJson(char* p, const CalcResult& result, int stateCode, bool withStub);
// {"Error":"..."} for a batch row that could not run.
void AppendJsonError(std::string& out, std::string_view message);

// The CSV header and rows of the batch mode: the JSON keys but the stub, then Error. A batch with
// a ytd-wages column has the YtdWages and SocialSecurityWages columns before Error; its rows
// then all carry them.
void AppendCsvHeader(std::string& out, bool withYtd = false);
void AppendCsvRow(std::string& out, const CalcResult& result, int stateCode);
char* WriteCsvRow(char* p, const CalcResult& result, int stateCode);
void AppendCsvError(std::string& out, std::string_view message, bool withYtd = false);

// A JSON string of the text. The output is always valid UTF-8: a byte that is not part of a
// well-formed UTF-8 character is written as \u00XX, the character with the byte's number (so a
// Latin-1 text reads as it was meant).
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace qm::cli
