#pragma once

#include "core/currency.h"
#include "settings/settings_store.h"

namespace qm {

// The Year of Pay screen's own inputs besides the worksheet's: the wages paid before the first
// check of the schedule and the extra federal withholding of each check.
struct YearInputs {
    Currency ytdWages;
    Currency extraFederal;
};

// The most either amount may be: a stored value beyond it was not written by this program.
inline constexpr Currency kMostYearInput = 1'000'000'000_usd;

// Whether an amount can be taken as one of the two inputs: from 0 to kMostYearInput.
bool YearInputInRange(Currency amount);

void StoreYearInputs(SettingsStore& store, const YearInputs& inputs);

// The stored inputs; a value that is absent, unreadable or out of range comes back as 0, so a
// damaged or hand-edited file never puts a negative or huge amount into the schedule.
YearInputs RestoreYearInputs(const SettingsStore& store);

}  // namespace qm
