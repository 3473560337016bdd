#include "files/saved_inputs.h"

#include "core/currency.h"

namespace qm {

void StoreInputs(SettingsStore& store, const PayRecord& rec, const WorksheetEntries& entries) {
    using namespace saved_keys;
    auto put = [&](const char* key, const std::string& value) {
        store.write(kSection, key, value);
    };
    put(kIncome, FormatMoneySetting(rec.GrossPay));
    put(kRate401k, FormatNumber(rec.Rate401k));
    put(kPreTax, FormatMoneySetting(rec.NonTaxableAmount));
    put(kPreFica, FormatMoneySetting(rec.PreFicaAmount));
    put(kHours, entries.hours);
    put(kState, std::to_string(entries.stateIndex));
    put(kDeps, std::to_string(entries.exemptionsIndex));
    put(kFrequency, std::to_string(rec.PayFrequency));
    put(kMaritalStat, std::to_string(rec.FilingStatus));
    put(kLocal, entries.localPercent);
    put(kLocalAmount, FormatMoneySetting(rec.LocalTax));
}

RestoredInputs RestoreInputs(const SettingsStore& store) {
    using namespace saved_keys;
    auto text = [&](const char* key) { return store.read(kSection, key, "0"); };
    // An absent key reads as nothing, so the target keeps its value.
    constexpr std::string_view kAbsent = "\x01";
    auto count = [&](const char* section, const char* key,
                     std::string_view fallback) -> std::optional<std::int16_t> {
        const std::string value = store.read(section, key, fallback);
        if (value == kAbsent) return std::nullopt;
        return ParseCount(value);
    };

    RestoredInputs in;
    in.income = text(kIncome);
    in.rate401k = text(kRate401k);
    in.preTax = text(kPreTax);
    in.preFica = text(kPreFica);
    in.hours = text(kHours);
    if (const auto v = count(kSection, kState, "0")) in.stateIndex = *v;
    if (const auto v = count(kSection, kDeps, "0")) in.exemptionsIndex = *v;
    in.payFrequency = count(kSection, kFrequency, kAbsent);
    in.filingStatus = count(kSection, kMaritalStat, "0");
    in.localPercent = ParseNumber(text(kLocal));
    in.stateSpecialValue = count(kStateSection, kSpecial, "0");
    return in;
}

}  // namespace qm
