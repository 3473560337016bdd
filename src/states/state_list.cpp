#include <array>

#include "states/state_framework.h"
#include "states/state_procedures.h"

namespace qm {

namespace {

constexpr std::array<StateEntry, kStateCount> kStates{{
    {"No State", nullptr, false},
    {"Alabama", Alabama, true},
    {"Arizona", Arizona, true},
    {"Arkansas", Arkansas, true},
    {"California", CalifTax, true},
    {"Colorado", Colorado, false},
    {"Connecticut", Connecticut, true},
    {"Delaware", Delaware, true},
    {"Dist of Columbia", DCTax, true},
    {"Georgia", Georgia, true},
    {"Hawaii", HawaiiTax, true},
    {"Idaho", Idaho, false},
    {"Illinois", Illinois, true},
    {"Indiana", IndianaTax, true},
    {"Iowa", IowaTax, false},
    {"Kansas", Kansas, false},
    {"Kentucky", Kentucky, true},
    {"Louisiana", Louisiana, true},
    {"Maine", MaineTax, true},
    {"Maryland", Maryland, true},
    {"Massachusettes", Massachusetts, true},
    {"Michigan", MichiganTax, true},
    {"Minnesota", Minnesota, false},
    {"Mississippi", Mississippi, true},
    {"Missouri", Missouri, false},
    {"Nebraska", NebraskaTax, false},
    {"New Jersey", NewJersey, true},
    {"New Mexico", NewMexico, true},
    {"New York", NewYork, true},
    {"North Carolina", NCarolina, true},
    {"North Dakota", NorthDakota, false},
    {"Ohio", Ohio, false},
    {"Oklahoma", Oklahoma, true},
    {"Oregon", Oregon, false},
    {"Pennsylvania", Penn, false},
    {"Rhode Island", RhodeIsland, false},
    {"South Carolina", SCarolina, false},
    {"Utah", Utah, false},
    {"Vermont", Vermont, false},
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

}  // namespace qm
