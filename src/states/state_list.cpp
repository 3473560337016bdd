#include <array>

#include "states/state_framework.h"
#include "states/state_procedures.h"

namespace qm {

namespace {

constexpr std::array<StateEntry, kStateCount> kStates{{
    {"No State", nullptr, false},
    {"Alabama", nullptr, true},
    {"Arizona", nullptr, true},
    {"Arkansas", Arkansas, true},
    {"California", CalifTax, true},
    {"Colorado", nullptr, false},
    {"Connecticut", Connecticut, true},
    {"Delaware", nullptr, true},
    {"Dist of Columbia", DCTax, true},
    {"Georgia", Georgia, true},
    {"Hawaii", HawaiiTax, true},
    {"Idaho", Idaho, false},
    {"Illinois", nullptr, true},
    {"Indiana", nullptr, true},
    {"Iowa", nullptr, false},
    {"Kansas", nullptr, false},
    {"Kentucky", Kentucky, true},
    {"Louisiana", nullptr, true},
    {"Maine", nullptr, true},
    {"Maryland", nullptr, true},
    {"Massachusettes", nullptr, true},
    {"Michigan", nullptr, true},
    {"Minnesota", nullptr, false},
    {"Mississippi", nullptr, true},
    {"Missouri", Missouri, false},
    {"Nebraska", NebraskaTax, false},
    {"New Jersey", NewJersey, true},
    {"New Mexico", nullptr, true},
    {"New York", NewYork, true},
    {"North Carolina", nullptr, true},
    {"North Dakota", NorthDakota, false},
    {"Ohio", Ohio, false},
    {"Oklahoma", Oklahoma, true},
    {"Oregon", Oregon, false},
    {"Pennsylvania", nullptr, false},
    {"Rhode Island", nullptr, false},
    {"South Carolina", SCarolina, false},
    {"Utah", nullptr, false},
    {"Vermont", nullptr, false},
    {"Virginia", Virginia, false},
    {"West Virginia", WestVirginia, false},
    {"Wisconsin", Wisconsin, false},
}};

}  // namespace

const std::array<StateEntry, kStateCount>& StateList() {
    return kStates;
}

std::optional<std::int16_t> StateCodeOf(std::string_view caption) {
    for (std::size_t i = 0; i < kStates.size(); ++i)
        if (kStates[i].caption == caption) return static_cast<std::int16_t>(i);
    return std::nullopt;
}

bool StateIsAvailable(int code) {
    return code == 0 || (code > 0 && code < kStateCount && kStates[code].procedure != nullptr);
}

}  // namespace qm
