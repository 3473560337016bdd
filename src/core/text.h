#pragma once

#include <string_view>

namespace qm {

// A box or option text holding nothing but spaces and tabs counts as empty.
constexpr bool IsBlank(std::string_view s) {
    return s.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace qm
