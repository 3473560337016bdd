#pragma once

#include <string>

#include "calc/one_shot.h"

namespace qm::cli {

struct Outcome {
    CalcResult result;
    std::string error;  // empty when the result can be shown
    int status = 0;
};

// One calculation, refusing what cannot be shown honestly: amounts that left the money range.
Outcome RunOne(const ParsedRequest& request);

}  // namespace qm::cli
