#pragma once

#include <string>
#include <string_view>

#include "calc/one_shot.h"

namespace qm::cli {

// The result of one calculation as one JSON object; the stub text is added when asked for.
void AppendJson(std::string& out, const CalcResult& result, int stateCode, bool withStub);
// {"Error":"..."} for a batch row that could not run.
void AppendJsonError(std::string& out, std::string_view message);

// The CSV header and rows of the batch mode: the JSON keys but the stub, then Error.
void AppendCsvHeader(std::string& out);
void AppendCsvRow(std::string& out, const CalcResult& result, int stateCode);
void AppendCsvError(std::string& out, std::string_view message);

void AppendJsonString(std::string& out, std::string_view text);

}  // namespace qm::cli
