/*
 * Runs a single calculation from a self-contained request. The inputs are copied into a new pay
 * record, the two conformity answers are served through a minimal settings store, and the record
 * comes back with the logged failures.
 */
#include "core/one_shot.h"

#include "settings/settings_store.h"

namespace qm {

namespace {

// A store holding only the two conformity answers, so a one-off calculation costs no lookups
// in a general map.
class ConformityStore final : public SettingsStore {
  public:
    explicit ConformityStore(const CalcRequest& request) : request_(request) {}

    std::string get(std::string_view app, std::string_view section, std::string_view key,
                    std::string_view defaultValue) const override {
        // An answer the request leaves unset falls through to the caller's default, just like an
        // unknown key.
        if (app == kAppKey && section == keys::kStateInfoSection) {
            if (key == keys::kConformity401k.key && request_.sta401) return *request_.sta401;
            if (key == keys::kConformityPreTax.key && request_.staPreTax)
                return *request_.staPreTax;
        }
        return std::string(defaultValue);
    }
    // Writes are dropped, so a calculation can't change the request.
    void set(std::string_view, std::string_view, std::string_view, std::string_view) override {}

  private:
    // Held by reference: the request must outlive the store.
    const CalcRequest& request_;
};

}  // namespace

std::int16_t FilingStatusOf(std::int16_t statusOption) {
    // Any option but 0, even a negative one, becomes 1, so FederalTable always finds a table for
    // the result.
    return statusOption == 0 ? 0 : 1;
}

CalcResult CalculateOnce(const CalcRequest& request) {
    CalcResult result;
    PayRecord& rec = result.rec;
    rec.PayFrequency = request.frequency;
    rec.FilingStatus = FilingStatusOf(request.statusOption);
    rec.StateDependents = request.stateDependents;
    rec.StatePercent = request.statePercent;
    rec.StateTable = request.stateTable;
    rec.StateRate = request.stateRate;
    rec.StateSpecialValue = request.stateSpecialValue;
    rec.StateAdditional = request.stateAdditional;
    rec.LocalTaxBase = request.localBase;
    // Unreadable text leaves the new record's initial rate in place.
    if (const auto rate = ParseNumber(request.localRate)) rec.LocalTaxRate = PercentEntry(*rate);

    const ConformityStore settings(request);
    StepLog log;
    PressCalculate(rec, request.worksheet, nullptr, CalcEnv{settings, result.work, log});
    result.failedSteps = log.failures;
    return result;
}

}  // namespace qm
