#pragma once

#include <QString>
#include <string_view>

namespace qm::ui {

// The engine's text (UTF-8, standard strings) as the screens show it.
inline QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace qm::ui
