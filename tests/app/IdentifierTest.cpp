/*
 * Checks the random ids the app generates and the device id built to last. The device id tests
 * work on in-memory storage and cover its text form, its hash to a non-negative integer and its
 * persistence.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "libs/app/IdGeneratorUtils.h"
#include "libs/app/UniqueDeviceIdentifierUtils.h"
#include "libs/storage/StorageService.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Morvane::Utils {
namespace {

TEST(IdGeneratorUtils, GivesVersionFourIdsOf32LowerCaseHexDigits) {
  // 12 digits, the version digit 4, 3 digits, a variant digit of 8, 9, a or b, then 15 more: 12 +
  // 1 + 3 + 1 + 15 = 32, without hyphens.
  const std::regex shape("[0-9a-f]{12}4[0-9a-f]{3}[89ab][0-9a-f]{15}");
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string id = IdGeneratorUtils::Generate();
    EXPECT_TRUE(std::regex_match(id, shape)) << id;
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 200u);
}

TEST(UniqueDeviceIdentifierUtils, TheHashIsTheFixedFnv1aValue) {
  struct Case {
    const char* text;
    // The inputs all hash to values with the top bit set, so the sign step is exercised:
    // 0x811c9dc5 read signed is -2128831035 and becomes 2128831035.
    int32_t hash;
  };
  // FNV-1a 32: "" = 0x811c9dc5, "a" = 0xe40c292c, "foobar" = 0xbf9cf968, read signed, made
  // positive.
  const Case cases[] = {{"", 2128831035}, {"a", 468965076}, {"foobar", 1080231576}};
  for (const Case& c : cases)
    EXPECT_EQ(UniqueDeviceIdentifierUtils::Hash(c.text), c.hash) << c.text;
}

TEST(UniqueDeviceIdentifierUtils, TheIdIsCreatedOnceFlushedAndKept) {
  TestSupport::ScopedMemoryStorage storage;
  const std::string id = UniqueDeviceIdentifierUtils::GetAsString();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(storage->FlushCount(), 1);
  EXPECT_EQ(UniqueDeviceIdentifierUtils::GetAsString(), id);
  EXPECT_EQ(UniqueDeviceIdentifierUtils::GetAsInt(), UniqueDeviceIdentifierUtils::Hash(id));

  // Changes the stored value directly, so the next call passes only if it looks at storage again
  // and does not return a remembered id.
  Storage::StorageService::SaveString("device_id", "");
  EXPECT_NE(UniqueDeviceIdentifierUtils::GetAsString(), id) << "an empty id is replaced";
}

}  // namespace
}  // namespace Morvane::Utils
