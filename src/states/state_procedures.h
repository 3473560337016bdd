#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "core/currency.h"
#include "states/state_framework.h"
#include "states/state_status.h"

namespace qm {

// One withholding procedure per jurisdiction; each leaves the tax of the period in StateTax.
void Alabama(StateContext& ctx);
void Arizona(StateContext& ctx);
void Arkansas(StateContext& ctx);
void CalifTax(StateContext& ctx);
void Colorado(StateContext& ctx);
void Connecticut(StateContext& ctx);
void Delaware(StateContext& ctx);
void DCTax(StateContext& ctx);
void Georgia(StateContext& ctx);
void HawaiiTax(StateContext& ctx);
void Idaho(StateContext& ctx);
void Illinois(StateContext& ctx);
void IndianaTax(StateContext& ctx);
void IowaTax(StateContext& ctx);
void Kansas(StateContext& ctx);
void Kentucky(StateContext& ctx);
void Louisiana(StateContext& ctx);
void MaineTax(StateContext& ctx);
void Maryland(StateContext& ctx);
void Massachusetts(StateContext& ctx);
void MichiganTax(StateContext& ctx);
void Minnesota(StateContext& ctx);
void Mississippi(StateContext& ctx);
void Missouri(StateContext& ctx);
void NebraskaTax(StateContext& ctx);
void NewJersey(StateContext& ctx);
void NewMexico(StateContext& ctx);
void NewYork(StateContext& ctx);
void NCarolina(StateContext& ctx);
void NorthDakota(StateContext& ctx);
void Ohio(StateContext& ctx);
void Oklahoma(StateContext& ctx);
void Oregon(StateContext& ctx);
void Penn(StateContext& ctx);
void RhodeIsland(StateContext& ctx);
void SCarolina(StateContext& ctx);
void Utah(StateContext& ctx);
void Vermont(StateContext& ctx);
void Virginia(StateContext& ctx);
void WestVirginia(StateContext& ctx);
void Wisconsin(StateContext& ctx);

// The state status a record holds in a state, from the one the filer chose and the federal
// marital status (the pay record's FilingStatus). Connecticut asks for none: its status is the
// federal one. Every other state keeps the status chosen.
bool StatusFollowsFederal(StateProcedure state);
std::int16_t StateStatusIn(StateProcedure state, std::int16_t chosen, std::int16_t federal);

// Mississippi's yearly personal exemption by state status, which the state options put into the
// additional amount (StateAdditional carries it for Mississippi). No amount where a married couple
// both employed share their $10,000 as they choose: the filer enters their part.
struct StatusExemption {
    StateStatus status;
    std::optional<Currency> amount;
};
std::span<const StatusExemption> MississippiPersonalExemptions();

// Maryland's county rates (the county tax as a percentage of the state tax), each with its own
// county withholding; the state options offer them and StateSpecialValue holds the one chosen.
inline constexpr std::array<std::int16_t, 4> kMarylandCountyPercentages{50, 55, 58, 60};

// The bracket tables of each procedure that has them, for the state list.
TableList AlabamaTables();
TableList ArkansasTables();
TableList CaliforniaTables();
TableList ConnecticutTables();
TableList DcTables();
TableList DelawareTables();
TableList GeorgiaTables();
TableList HawaiiTables();
TableList IdahoTables();
TableList IowaTables();
TableList KansasTables();
TableList KentuckyTables();
TableList MaineTables();
TableList MarylandTables();
TableList MinnesotaTables();
TableList MississippiTables();
TableList MissouriTables();
TableList NebraskaTables();
TableList NewJerseyTables();
TableList NewMexicoTables();
TableList NewYorkTables();
TableList NorthCarolinaTables();
TableList OhioTables();
TableList OklahomaTables();
TableList OregonTables();
TableList RhodeIslandTables();
TableList SouthCarolinaTables();
TableList UtahTables();
TableList VermontTables();
TableList VirginiaTables();
TableList WestVirginiaTables();
TableList WisconsinTables();

}  // namespace qm
