// The worksheet's restore of stored inputs, the state options' and the Year of Pay screen's, from
// a hostile settings store: every number that comes back lies in its range, and every box text is
// one the box can read.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/currency.h"
#include "files/saved_inputs.h"
#include "files/year_inputs.h"
#include "settings/settings_store.h"

namespace {

// Lines of "key=value" fill the store; a key names its section before a '/' ("StateInfo/MMethod"),
// "Settings" otherwise.
void Fill(qm::MemorySettingsStore& store, std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        std::string_view key = line.substr(0, eq);
        std::string_view section = "Settings";
        if (const std::size_t slash = key.find('/'); slash != std::string_view::npos) {
            section = key.substr(0, slash);
            key = key.substr(slash + 1);
        }
        store.write(section, key, line.substr(eq + 1));
    }
}

void Check(bool sound) {
    if (!sound) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qm::MemorySettingsStore store;
    Fill(store, std::string_view(reinterpret_cast<const char*>(data), size));
    const qm::RestoredInputs in = qm::RestoreInputs(store);
    Check(!in.stateIndex || (*in.stateIndex >= 0 && *in.stateIndex <= 41));
    Check(!in.exemptionsIndex || (*in.exemptionsIndex >= 0 && *in.exemptionsIndex <= 15));
    Check(!in.payFrequency || (*in.payFrequency >= 0 && *in.payFrequency <= 4));
    Check(!in.filingStatus || (*in.filingStatus >= 0 && *in.filingStatus <= 1));
    Check(!in.stateSpecialValue || (*in.stateSpecialValue >= 0 && *in.stateSpecialValue <= 999));
    Check(!in.localPercent || (*in.localPercent >= 0 && *in.localPercent <= 100));
    for (const std::string* money : {&in.income, &in.preTax, &in.preFica}) {
        const auto amount = qm::ParseMoney(*money);
        Check(amount && *amount >= qm::Currency{});
    }
    for (const std::string* number : {&in.rate401k, &in.hours})
        Check(qm::ParseNumber(*number).has_value());

    const qm::RestoredStateInfo state = qm::RestoreStateInfo(store);
    Check(state.dependents >= 0 && state.dependents <= 99);
    Check(state.percent >= 0 && state.percent <= 999);
    Check(state.table >= 0 && state.table <= 9);
    Check(state.rate >= 0 && state.rate <= 4);
    Check(state.specialValue >= 0 && state.specialValue <= 999);
    // The amount is one the amount box reads: its text as stored, or 0.
    const auto amount = qm::ParseMoney(store.read("StateInfo", "staAdd", "0"));
    Check(state.additional == amount.value_or(qm::Currency{}));

    // The Year of Pay screen's amounts: from 0 to the most it takes, whatever was stored.
    const qm::YearInputs year = qm::RestoreYearInputs(store);
    for (const qm::Currency restored : {year.ytdWages, year.extraFederal})
        Check(restored >= qm::Currency{} && restored <= qm::kMostYearInput);
    return 0;
}
