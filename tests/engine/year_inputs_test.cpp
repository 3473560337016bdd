/*
 * Checks that the two year-to-date and withholding inputs survive a trip through an in-memory
 * settings store, where they are kept as text, and that text which cannot be used is restored as
 * zero.
 */
#include "files/year_inputs.h"

#include <gtest/gtest.h>

#include "settings/settings_keys.h"

namespace qm {
namespace {

TEST(YearInputs, StoredAndRestored) {
    MemorySettingsStore store;
    // A store with nothing written yet also restores zero.
    EXPECT_EQ(RestoreYearInputs(store).ytdWages, 0_usd);
    StoreYearInputs(store, {.ytdWages = 12345.67_usd, .extraFederal = 20_usd});
    EXPECT_EQ(store.read(keys::kYtdWages), "12345.67");
    // Whole dollars are stored without decimals.
    EXPECT_EQ(store.read(keys::kExtraFederal), "20");
    const YearInputs back = RestoreYearInputs(store);
    EXPECT_EQ(back.ytdWages, 12345.67_usd);
    EXPECT_EQ(back.extraFederal, 20_usd);
}

// Both ends of the range, 0 and 1,000,000,000, are accepted; one cent beyond gives zero, not the
// nearest limit.
TEST(YearInputs, ValuesOutOfRangeOrUnreadableComeBackAsZero) {
    struct Case {
        const char* stored;
        Currency restored;
    };
    const Case cases[] = {
        {"68400", 68400_usd},
        {"1000000000", 1'000'000'000_usd},
        {"1000000000.01", 0_usd},
        {"-0.01", 0_usd},
        {"($5.00)", 0_usd},
        {"lots", 0_usd},
        {"", 0_usd},
        {"99999999999999", 0_usd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        MemorySettingsStore store;
        store.write(keys::kYtdWages, c.stored);
        store.write(keys::kExtraFederal, c.stored);
        EXPECT_EQ(RestoreYearInputs(store).ytdWages, c.restored);
        EXPECT_EQ(RestoreYearInputs(store).extraFederal, c.restored);
    }
}

}  // namespace
}  // namespace qm
