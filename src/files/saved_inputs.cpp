#include "files/saved_inputs.h"

#include "core/currency.h"

namespace qm {

void StoreInputs(SettingsStore& store, const PayRecord& rec, const WorksheetEntries& entries) {
    using namespace keys;
    store.write(kIncome, FormatMoneySetting(rec.GrossPay));
    store.write(kRate401k, FormatNumber(rec.Rate401k));
    store.write(kPreTax, FormatMoneySetting(rec.NonTaxableAmount));
    store.write(kPreFica, FormatMoneySetting(rec.PreFicaAmount));
    store.write(kHours, entries.hours);
    store.write(kStateIndex, std::to_string(entries.stateIndex));
    store.write(kExemptionsIndex, std::to_string(entries.exemptionsIndex));
    store.write(kFrequency, std::to_string(rec.PayFrequency));
    store.write(kMaritalStat, std::to_string(rec.FilingStatus));
    store.write(kLocalPercent, entries.localPercent);
    store.write(kLocalAmount, FormatMoneySetting(rec.LocalTax));
}

namespace {

// The ranges a stored number must lie in to be restored. A value outside its range was not
// written by this program (a damaged or hand-edited file) and counts as missing, so a bad value
// is neither used nor written back by the next Calculate.
constexpr int kLastStateIndex = 41;       // "No State" and the 41 jurisdictions
constexpr int kLastExemptionsIndex = 15;  // the exemptions list holds 0 to 15
constexpr int kLastFrequency = kBonus;
constexpr int kLastFilingStatus = 1;  // married or single
constexpr int kLastSpecialValue = kLastStateSpecialValue;
constexpr double kMostPercent = 100;  // the 401(k) and local percentages
constexpr double kMostHours = 744;    // every hour of a 31-day month

bool NumberInRange(const std::string& text, double most) {
    const auto v = ParseNumber(text);
    return v && *v >= 0 && *v <= most;
}

// A stored count within 0 to last, or the key's default.
std::int16_t CountOrDefault(const SettingsStore& store, const SettingKey& key, int last) {
    if (const auto v = ParseCount(store.read(key)); v && *v >= 0 && *v <= last) return *v;
    return ParseCount(key.defaultValue).value_or(0);
}

bool MoneyInRange(const std::string& text) {
    const auto v = ParseMoney(text);
    return v && *v >= Currency{};
}

}  // namespace

RestoredInputs RestoreInputs(const SettingsStore& store) {
    using namespace keys;
    // A box text that is not a sound value comes back as the text of a missing key.
    auto text = [&](const SettingKey& key, auto sound) {
        std::string value = store.read(key);
        return sound(value) ? value : std::string(key.defaultValue);
    };
    auto money = [](const std::string& v) { return MoneyInRange(v); };
    // An absent key reads as nothing, so the target keeps its value.
    constexpr std::string_view kAbsent = "\x01";
    auto count = [&](const SettingKey& key, std::string_view fallback,
                     int last) -> std::optional<std::int16_t> {
        const std::string value = store.read(key, fallback);
        if (value == kAbsent) return std::nullopt;
        const auto v = ParseCount(value);
        if (!v || (*v >= 0 && *v <= last)) return v;
        // Out of range: as if missing.
        return fallback == kAbsent ? std::nullopt : ParseCount(fallback);
    };

    RestoredInputs in;
    in.income = text(kIncome, money);
    in.rate401k =
        text(kRate401k, [](const std::string& v) { return NumberInRange(v, kMostPercent); });
    in.preTax = text(kPreTax, money);
    in.preFica = text(kPreFica, money);
    in.hours = text(kHours, [](const std::string& v) { return NumberInRange(v, kMostHours); });
    if (const auto v = count(kStateIndex, kStateIndex.defaultValue, kLastStateIndex))
        in.stateIndex = *v;
    if (const auto v = count(kExemptionsIndex, kExemptionsIndex.defaultValue, kLastExemptionsIndex))
        in.exemptionsIndex = *v;
    in.payFrequency = count(kFrequency, kAbsent, kLastFrequency);
    in.filingStatus = count(kMaritalStat, kMaritalStat.defaultValue, kLastFilingStatus);
    in.localPercent = ParseNumber(store.read(kLocalPercent));
    if (in.localPercent && !(*in.localPercent >= 0 && *in.localPercent <= kMostPercent))
        in.localPercent = 0;
    in.stateSpecialValue =
        count(kStateSpecialValue, kStateSpecialValue.defaultValue, kLastSpecialValue);
    return in;
}

RestoredStateInfo RestoreStateInfo(const SettingsStore& store) {
    using namespace keys;
    RestoredStateInfo info;
    info.dependents = CountOrDefault(store, kStateDependents, kLastStateDependents);
    info.percent = CountOrDefault(store, kStatePercent, kLastStatePercent);
    info.table = CountOrDefault(store, kStateTable, kLastStateTable);
    info.rate = CountOrDefault(store, kStateRate, kLastStateRate);
    info.specialValue = CountOrDefault(store, kStateSpecialValue, kLastStateSpecialValue);
    info.additional = ParseMoney(store.read(kStateAdditional)).value_or(Currency{});
    return info;
}

}  // namespace qm
