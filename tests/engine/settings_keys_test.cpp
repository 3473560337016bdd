#include "settings/settings_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "settings/settings_store.h"

namespace qm {
namespace {

// Two declarations of one stored value would let two screens disagree on its default.
TEST(SettingsKeys, EachValueIsDeclaredOnceInAKnownSection) {
    std::set<std::pair<std::string_view, std::string_view>> seen;
    for (const SettingKey& k : keys::kAll) {
        EXPECT_TRUE(k.section == keys::kUserSection || k.section == keys::kSettingsSection ||
                    k.section == keys::kStateInfoSection)
            << k.key;
        EXPECT_FALSE(k.key.empty());
        EXPECT_FALSE(k.meaning.empty()) << k.key;
        EXPECT_TRUE(seen.emplace(k.section, k.key).second)
            << k.section << "/" << k.key << " is declared twice";
    }
}

TEST(SettingsKeys, ReadGivesTheDeclaredDefaultUntilWritten) {
    MemorySettingsStore store;
    EXPECT_EQ(store.read(keys::kUserName), "-");
    EXPECT_EQ(store.read(keys::kConformity401k), "N");
    EXPECT_EQ(store.read(keys::kFrequency, "absent"), "absent");
    store.write(keys::kConformity401k, "Y");
    // The declaration addresses the same value as its section and key spelled out.
    EXPECT_EQ(store.read("StateInfo", "sta401", "N"), "Y");
    EXPECT_EQ(store.read(keys::kConformity401k), "Y");
}

}  // namespace
}  // namespace qm
