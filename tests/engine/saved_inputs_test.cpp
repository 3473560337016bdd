// The inputs of the last calculation in the settings store: stored as plain texts, and read
// back with every unreadable or missing value leaving its target as it was.
#include "files/saved_inputs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

#include "core/pay_record.h"
#include "settings/settings_store.h"

namespace qm {
namespace {

// Seven of the eleven keys come from the pay record and four (Hours, State, Deps, Local) from the
// worksheet entries. Local and LocalAmt are separate values: 1.5 is the percentage typed in,
// 3.3333 the amount held in the record.
TEST(SavedInputs, StoresTheElevenKeysAsPlainTexts) {
    MemorySettingsStore store;
    PayRecord rec;
    rec.GrossPay = 500_usd;
    rec.Rate401k = 0.06;
    rec.NonTaxableAmount = 12.5_usd;
    rec.PreFicaAmount = 0_usd;
    rec.PayFrequency = kEveryTwoWeeks;
    rec.FilingStatus = 1;
    rec.LocalTax = 3.3333_usd;
    StoreInputs(store, rec, WorksheetEntries{"80", 31, 1, "1.5"});
    // Amounts are written without a currency sign or padding zeros, so 500_usd becomes "500" and
    // 12.5_usd becomes "12.5", while 3.3333 keeps all four decimals. A zero is still written, as
    // "0". The frequency is stored by its number: every two weeks is "2".
    const std::pair<const char*, const char*> expected[] = {
        {"IncAmt", "500"},    {"401k", "0.06"}, {"NotTax", "12.5"},     {"SSExmp", "0"},
        {"Hours", "80"},      {"State", "31"},  {"Deps", "1"},          {"Frequency", "2"},
        {"MaritalStat", "1"}, {"Local", "1.5"}, {"LocalAmt", "3.3333"},
    };
    // The fallback "absent" matches no expected value, so a key that was never written fails here,
    // even one whose expected value is "0".
    for (const auto& [key, value] : expected)
        EXPECT_EQ(store.read("Settings", key, "absent"), value) << key;
}

TEST(SavedInputs, RestoresWhatWasStored) {
    MemorySettingsStore store;
    PayRecord rec;
    rec.GrossPay = 500_usd;
    rec.Rate401k = 0.06;
    rec.PayFrequency = kMonthly;
    rec.FilingStatus = 1;
    StoreInputs(store, rec, WorksheetEntries{"173.33", 4, 2, "1.5"});
    // This value lives in the StateInfo section, apart from the keys checked above, so the test
    // writes it by hand. RestoreInputs has to gather from both sections.
    store.write("StateInfo", "MMethod", "55");
    const RestoredInputs in = RestoreInputs(store);
    EXPECT_EQ(in.income, "500");
    EXPECT_EQ(in.rate401k, "0.06");
    EXPECT_EQ(in.hours, "173.33");
    EXPECT_EQ(in.stateIndex, 4);
    EXPECT_EQ(in.exemptionsIndex, 2);
    // Monthly comes back as 3. The numbers are compared as std::int16_t because the restored
    // fields are optionals: an empty one would not equal any number.
    EXPECT_EQ(in.payFrequency, std::int16_t{3});
    EXPECT_EQ(in.filingStatus, std::int16_t{1});
    EXPECT_EQ(in.localPercent, 1.5);
    EXPECT_EQ(in.stateSpecialValue, std::int16_t{55});
}

// What a missing value restores as: zero, the first item of each list, and the frequency left
// as it was (it has no default).
void ExpectDefaults(const RestoredInputs& in) {
    // Income, pre-tax and hours are restored as text, so their default is the text "0" and not an
    // empty optional.
    EXPECT_EQ(in.income, "0");
    EXPECT_EQ(in.preTax, "0");
    EXPECT_EQ(in.hours, "0");
    EXPECT_EQ(in.stateIndex, 0);
    EXPECT_EQ(in.exemptionsIndex, 0);
    // An empty optional tells the caller to keep its own value. The filing status below differs:
    // it must hold a real 0, which overwrites what was there.
    EXPECT_EQ(in.payFrequency, std::nullopt);
    EXPECT_EQ(in.filingStatus, std::int16_t{0});
    EXPECT_EQ(in.localPercent, 0.0);
}

TEST(SavedInputs, EmptyStoreGivesZerosAndLeavesTheFrequency) {
    ExpectDefaults(RestoreInputs(MemorySettingsStore{}));
}

TEST(SavedInputs, UnreadableNumbersLeaveTheirTargets) {
    MemorySettingsStore store;
    // A number that cannot be read differs from one that is missing or out of range. "junk" for
    // State restores as an empty optional, while an absent State, or the value 42, restores as 0.
    for (const char* key : {"State", "Deps", "Frequency", "MaritalStat", "Local"})
        store.write("Settings", key, "junk");
    const RestoredInputs in = RestoreInputs(store);
    EXPECT_EQ(in.stateIndex, std::nullopt);
    EXPECT_EQ(in.exemptionsIndex, std::nullopt);
    EXPECT_EQ(in.payFrequency, std::nullopt);
    EXPECT_EQ(in.filingStatus, std::nullopt);
    EXPECT_EQ(in.localPercent, std::nullopt);
}

TEST(SavedInputs, NumbersOutOfRangeCountAsMissing) {
    // A damaged or hand-edited file: each value outside its range is restored as its default
    // (the frequency, which has none, is left as it is), never used.
    MemorySettingsStore store;
    // The text fields cannot report "leave as it was", so even unreadable text such as "lots"
    // restores as "0". The entry 1e400 is well formed but larger than a double can hold, and it
    // must end as "0" too.
    const std::pair<const char*, const char*> stored[] = {
        {"IncAmt", "-500"},   {"401k", "250"},   {"NotTax", "lots"}, {"SSExmp", "1e400"},
        {"Hours", "-3"},      {"State", "42"},   {"Deps", "-1"},     {"Frequency", "7"},
        {"MaritalStat", "2"}, {"Local", "-1.5"},
    };
    for (const auto& [key, value] : stored)
        store.write("Settings", key, value);
    store.write("StateInfo", "MMethod", "1000");
    const RestoredInputs in = RestoreInputs(store);
    ExpectDefaults(in);
    EXPECT_EQ(in.rate401k, "0");
    EXPECT_EQ(in.preFica, "0");
    EXPECT_EQ(in.stateSpecialValue, std::int16_t{0});

    // The ends of each range are kept.
    store.write("Settings", "Frequency", "-1");
    EXPECT_EQ(RestoreInputs(store).payFrequency, std::nullopt);
    // These writes replace the damaged values in the same store. IncAmt, NotTax and SSExmp stay
    // damaged, so the good values must be restored although their neighbours are bad.
    for (const auto& [key, value] :
         std::initializer_list<std::pair<const char*, const char*>>{{"State", "41"},
                                                                    {"Deps", "15"},
                                                                    {"Frequency", "4"},
                                                                    {"MaritalStat", "1"},
                                                                    {"Hours", "744"},
                                                                    {"401k", "100"}})
        store.write("Settings", key, value);
    const RestoredInputs edge = RestoreInputs(store);
    EXPECT_EQ(edge.stateIndex, 41);
    EXPECT_EQ(edge.exemptionsIndex, 15);
    EXPECT_EQ(edge.payFrequency, std::int16_t{4});
    EXPECT_EQ(edge.filingStatus, std::int16_t{1});
    EXPECT_EQ(edge.hours, "744");
    EXPECT_EQ(edge.rate401k, "100");
}

// The state options: a stored value the screen could not have set counts as missing (0). A file
// holding staExmp=30000 once gave Arizona a state tax of $16,920.00 on a $500 check.
TEST(SavedInputs, StateOptionsOutsideWhatTheScreenSetsCountAsMissing) {
    // The pointer to member lets one loop check five different fields: each row names the key to
    // store and the field of RestoredStateInfo it should arrive in.
    struct Case {
        const char* key;
        const char* value;
        std::int16_t RestoredStateInfo::*field;
        std::int16_t expected;
    };
    // Highest values kept here are 999 for percent, 99 for dependents, 9 for table and 4 for rate.
    // 30000 still fits in std::int16_t, so it takes a range check, not a failed conversion, to
    // turn it into 0.
    const Case cases[] = {
        {"staExmp", "30000", &RestoredStateInfo::percent, 0},
        {"staExmp", "-1", &RestoredStateInfo::percent, 0},
        {"staExmp", "999", &RestoredStateInfo::percent, 999},
        {"staExmp", "twenty", &RestoredStateInfo::percent, 0},
        {"staDeps", "100", &RestoredStateInfo::dependents, 0},
        {"staDeps", "-2", &RestoredStateInfo::dependents, 0},
        {"staDeps", "99", &RestoredStateInfo::dependents, 99},
        {"staMarried", "10", &RestoredStateInfo::table, 0},
        {"staMarried", "-1", &RestoredStateInfo::table, 0},
        {"staMarried", "9", &RestoredStateInfo::table, 9},
        {"staRate", "5", &RestoredStateInfo::rate, 0},
        {"staRate", "4", &RestoredStateInfo::rate, 4},
        {"MMethod", "1000", &RestoredStateInfo::specialValue, 0},
        {"MMethod", "55", &RestoredStateInfo::specialValue, 55},
    };
    for (const Case& c : cases) {
        // A new store for each row keeps a value written by an earlier row from reaching this one.
        MemorySettingsStore store;
        store.write("StateInfo", c.key, c.value);
        EXPECT_EQ(RestoreStateInfo(store).*c.field, c.expected) << c.key << "=" << c.value;
    }

    MemorySettingsStore store;
    store.write("StateInfo", "staAdd", "lots");
    EXPECT_EQ(RestoreStateInfo(store).additional, Currency{});
    store.write("StateInfo", "staAdd", "$1,234.50");
    // Raw currency units are ten-thousandths of a dollar: 1,234.50 x 10,000 = 12,345,000. The
    // dollar sign and the thousands comma are accepted on reading.
    EXPECT_EQ(RestoreStateInfo(store).additional, Currency::fromRaw(12345000));
}

}  // namespace
}  // namespace qm
