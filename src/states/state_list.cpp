/*
 * Holds the ordered list that ties a state code to its caption, its withholding procedure, its
 * options flag and the function that names its bracket tables. The position in kStates is the code
 * itself, so RunStateStep and StateOptionRulesOf index the list directly, while StateCodeOf goes
 * the other way, from caption to code. AllBracketTables walks the same list to gather the tables
 * behind the procedures. Moving or inserting an entry therefore changes the code of each entry it
 * shifts.
 */
#include <array>

#include "core/federal.h"
#include "states/state_framework.h"
#include "states/state_procedures.h"

namespace qm {

namespace {

constexpr std::array<StateEntry, kStateCount> kStates{{
    {"No State", nullptr, false, nullptr},
    {"Alabama", Alabama, true, AlabamaTables},
    {"Arizona", Arizona, true, nullptr},
    {"Arkansas", Arkansas, true, ArkansasTables},
    {"California", CalifTax, true, CaliforniaTables},
    {"Colorado", Colorado, false, nullptr},
    {"Connecticut", Connecticut, true, ConnecticutTables},
    {"Delaware", Delaware, true, DelawareTables},
    {"Dist of Columbia", DCTax, true, DcTables},
    {"Georgia", Georgia, true, GeorgiaTables},
    {"Hawaii", HawaiiTax, true, HawaiiTables},
    {"Idaho", Idaho, false, IdahoTables},
    {"Illinois", Illinois, true, nullptr},
    {"Indiana", IndianaTax, true, nullptr},
    {"Iowa", IowaTax, false, IowaTables},
    {"Kansas", Kansas, false, KansasTables},
    {"Kentucky", Kentucky, true, KentuckyTables},
    {"Louisiana", Louisiana, true, nullptr},
    {"Maine", MaineTax, true, MaineTables},
    {"Maryland", Maryland, true, MarylandTables},
    {"Massachusettes", Massachusetts, true, nullptr},
    {"Michigan", MichiganTax, true, nullptr},
    {"Minnesota", Minnesota, false, MinnesotaTables},
    {"Mississippi", Mississippi, true, MississippiTables},
    {"Missouri", Missouri, false, MissouriTables},
    {"Nebraska", NebraskaTax, false, NebraskaTables},
    {"New Jersey", NewJersey, true, NewJerseyTables},
    {"New Mexico", NewMexico, true, NewMexicoTables},
    {"New York", NewYork, true, NewYorkTables},
    {"North Carolina", NCarolina, true, NorthCarolinaTables},
    {"North Dakota", NorthDakota, false, nullptr},
    {"Ohio", Ohio, false, OhioTables},
    {"Oklahoma", Oklahoma, true, OklahomaTables},
    {"Oregon", Oregon, false, OregonTables},
    {"Pennsylvania", Penn, false, nullptr},
    {"Rhode Island", RhodeIsland, false, RhodeIslandTables},
    {"South Carolina", SCarolina, false, SouthCarolinaTables},
    {"Utah", Utah, false, UtahTables},
    {"Vermont", Vermont, false, VermontTables},
    {"Virginia", Virginia, false, VirginiaTables},
    {"West Virginia", WestVirginia, false, WestVirginiaTables},
    {"Wisconsin", Wisconsin, false, WisconsinTables},
}};

}  // namespace

const std::array<StateEntry, kStateCount>& StateList() {
    return kStates;
}

// Federal tables come first, then each state's in code order. The vector holds pointers only and
// drops no repeats, so a table named by two lists would appear twice.
std::vector<const BracketTable*> AllBracketTables() {
    std::vector<const BracketTable*> all;
    for (const BracketTable* table : FederalTables())
        all.push_back(table);
    for (const StateEntry& state : kStates) {
        // Entries such as Arizona and Illinois have no table function, and calling through the
        // null pointer would be undefined.
        if (state.tables != nullptr) {
            for (const BracketTable* table : state.tables())
                all.push_back(table);
        }
    }
    return all;
}

// The match is exact, case included: "New York" gives 28, "new york" gives nothing. A result of 0
// means "No State" was found, which differs from the empty result for an unknown caption.
std::optional<std::int16_t> StateCodeOf(std::string_view caption) {
    for (std::size_t i = 0; i < kStates.size(); ++i)
        if (kStates[i].caption == caption) return static_cast<std::int16_t>(i);
    return std::nullopt;
}

}  // namespace qm
