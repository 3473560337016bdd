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

namespace {

// The ranges a stored number must lie in to be restored. A value outside its range was not
// written by this program (a damaged or hand-edited file) and counts as missing, so a bad value
// is neither used nor written back by the next Calculate.
constexpr int kLastStateIndex = 41;       // "No State" and the 41 jurisdictions
constexpr int kLastExemptionsIndex = 15;  // the exemptions list holds 0 to 15
constexpr int kLastFrequency = kBonus;
constexpr int kLastFilingStatus = 1;  // married or single
constexpr int kLastSpecialValue = 999;
constexpr double kMostPercent = 100;  // the 401(k) and local percentages
constexpr double kMostHours = 744;    // every hour of a 31-day month

bool NumberInRange(const std::string& text, double most) {
    const auto v = ParseNumber(text);
    return v && *v >= 0 && *v <= most;
}

bool MoneyInRange(const std::string& text) {
    const auto v = ParseMoney(text);
    return v && *v >= Currency{};
}

}  // namespace

RestoredInputs RestoreInputs(const SettingsStore& store) {
    using namespace saved_keys;
    // A box text that is not a sound value comes back as the text of a missing key.
    auto text = [&](const char* key, auto sound) {
        std::string value = store.read(kSection, key, "0");
        return sound(value) ? value : std::string("0");
    };
    auto money = [](const std::string& v) { return MoneyInRange(v); };
    // An absent key reads as nothing, so the target keeps its value.
    constexpr std::string_view kAbsent = "\x01";
    auto count = [&](const char* section, const char* key, std::string_view fallback,
                     int last) -> std::optional<std::int16_t> {
        const std::string value = store.read(section, key, fallback);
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
    if (const auto v = count(kSection, kState, "0", kLastStateIndex)) in.stateIndex = *v;
    if (const auto v = count(kSection, kDeps, "0", kLastExemptionsIndex)) in.exemptionsIndex = *v;
    in.payFrequency = count(kSection, kFrequency, kAbsent, kLastFrequency);
    in.filingStatus = count(kSection, kMaritalStat, "0", kLastFilingStatus);
    in.localPercent = ParseNumber(store.read(kSection, kLocal, "0"));
    if (in.localPercent && !(*in.localPercent >= 0 && *in.localPercent <= kMostPercent))
        in.localPercent = 0;
    in.stateSpecialValue = count(kStateSection, kSpecial, "0", kLastSpecialValue);
    return in;
}

}  // namespace qm
