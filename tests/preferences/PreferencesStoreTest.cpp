/*
 * Runs one set of rules against two implementations of the preferences interface. Each entry in
 * the list at the end supplies a way to open a store, and the fixture calls it with a new
 * temporary folder before each test, so no stored value passes from one test to the next. The
 * tests then use only the interface, which lets another store join by adding an entry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/preferences/MemoryPreferencesStore.h"
#include "platform/preferences/SqlitePreferencesStore.h"
#include "tests/support/TemporaryFolder.h"

// The rules every preferences store follows, checked on the memory stand-in and the durable
// store alike so that tests on the stand-in say something about the real thing.
namespace {

using Platform::PreferencesStore;

struct StoreKind {
  const char* name;
  // Receives the fixture's folder; a store without files may ignore it.
  std::function<std::unique_ptr<PreferencesStore>(const std::filesystem::path&)> open;
};

class PreferencesStoreContract : public testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override { store = GetParam().open(folder.Path()); }

  // Declared before store so that it is destroyed after it: the database is closed before its
  // folder goes away.
  TestSupport::TemporaryFolder folder;
  std::unique_ptr<PreferencesStore> store;
};

TEST_P(PreferencesStoreContract, AbsentKeysReadAsTheCallersDefault) {
  EXPECT_EQ(store->GetString("card", "fallback"), "fallback");
  EXPECT_EQ(store->GetInt("rate_score", 7), 7);
  EXPECT_EQ(store->GetFloat("theme_volume", 0.4f), 0.4f);
  EXPECT_FALSE(store->Has("card"));
}

TEST_P(PreferencesStoreContract, EachKindReadsBackExactly) {
  const std::string awkward("line\nbreak, quote \" and a \0 byte, caf\xc3\xa9", 37);
  ASSERT_TRUE(store->SetString("text", awkward));
  ASSERT_TRUE(store->SetString("empty", ""));
  ASSERT_TRUE(store->SetInt("lowest", std::numeric_limits<std::int32_t>::min()));
  ASSERT_TRUE(store->SetInt("highest", std::numeric_limits<std::int32_t>::max()));
  ASSERT_TRUE(store->SetFloat("volume", 0.4f));
  // SQLite turns a bound NaN into NULL, which makes this the float most easily lost in the durable
  // store.
  ASSERT_TRUE(store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN()));

  EXPECT_EQ(store->GetString("text", ""), awkward);
  // The differing default tells a stored empty string from an absent key.
  EXPECT_EQ(store->GetString("empty", "default"), "");
  EXPECT_TRUE(store->Has("empty"));
  EXPECT_EQ(store->GetInt("lowest", 0), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(store->GetInt("highest", 0), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(store->GetFloat("volume", 0.0f), 0.4f);
  // NaN compares unequal even to itself, so equality cannot be used here.
  EXPECT_TRUE(std::isnan(store->GetFloat("nan", 1.0f)));
}

TEST_P(PreferencesStoreContract, ReadingAnotherKindGivesTheDefaultAndWritingReplacesTheKind) {
  // One key holds one value of one kind, and the latest write decides the kind. Reading makes no
  // conversion: the integer 1 is neither the text "1" nor a float.
  store->SetInt("music", 1);
  EXPECT_EQ(store->GetString("music", "default"), "default");
  EXPECT_EQ(store->GetFloat("music", 2.5f), 2.5f);

  store->SetString("music", "1");
  EXPECT_EQ(store->GetInt("music", -1), -1);
  EXPECT_EQ(store->GetString("music", ""), "1");

  store->SetFloat("music", 1.0f);
  EXPECT_EQ(store->GetString("music", "default"), "default");
  EXPECT_EQ(store->GetInt("music", -1), -1);
}

TEST_P(PreferencesStoreContract, KeysAreCaseSensitiveAndDeleteRemovesOnlyTheirKey) {
  store->SetString("Card", "upper");
  store->SetString("card", "lower");
  EXPECT_EQ(store->GetString("Card", ""), "upper");

  EXPECT_TRUE(store->Delete("card"));
  EXPECT_FALSE(store->Has("card"));
  EXPECT_TRUE(store->Has("Card"));
  // Deleting an absent key succeeds, so callers need not check first.
  EXPECT_TRUE(store->Delete("never_written"));
  EXPECT_TRUE(store->Flush());
}

TEST_P(PreferencesStoreContract, KeysThatLookLikeSqlAreJustKeys) {
  // Pasted into a statement, this key would end the string and drop the table; the second key
  // shows that the table is still usable.
  const std::string key = "x'); DROP TABLE prefs; --";
  store->SetString(key, "kept");
  store->SetString("other", "also kept");
  EXPECT_EQ(store->GetString(key, ""), "kept");
  EXPECT_EQ(store->GetString("other", ""), "also kept");
}

TEST_P(PreferencesStoreContract, AKeysWriteCountGrowsOnlyWithWritesThatMayChangeIt) {
  store->SetString("daily_tracks", "[]");
  const std::uint64_t tracks = store->KeyWriteCount("daily_tracks");
  const std::uint64_t total = store->WriteCount();
  store->SetString("own_learnings", "[]");
  // Has the watched key as its prefix, to catch counting by prefix match.
  store->SetInt("daily_tracks_other", 1);
  EXPECT_EQ(store->KeyWriteCount("daily_tracks"), tracks) << "other keys, even a longer name";
  EXPECT_EQ(store->WriteCount(), total + 2);
  // Four writes in turn: the same text again, another kind, a delete, and a delete of a key
  // already gone. The count may overstate changes but must not miss one, since a caller may use it
  // to tell whether a parsed copy is stale.
  for (const auto& write : std::vector<std::function<void()>>{
           [&] { store->SetString("daily_tracks", "[]"); },
           [&] { store->SetFloat("daily_tracks", 1.5F); }, [&] { store->Delete("daily_tracks"); },
           [&] { store->Delete("daily_tracks"); }}) {
    // Read afresh each round, so every write must raise the count itself.
    const std::uint64_t before = store->KeyWriteCount("daily_tracks");
    write();
    EXPECT_GT(store->KeyWriteCount("daily_tracks"), before) << "the same value, or a delete";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PreferencesStoreContract,
    testing::Values(StoreKind{"Memory",
                              [](const std::filesystem::path&) {
                                return std::make_unique<Platform::MemoryPreferencesStore>();
                              }},
                    StoreKind{"Sqlite",
                              [](const std::filesystem::path& folder) {
                                return std::unique_ptr<PreferencesStore>(
                                    Platform::SqlitePreferencesStore::Open(folder));
                              }}),
    [](const testing::TestParamInfo<StoreKind>& info) { return info.param.name; });

}  // namespace
