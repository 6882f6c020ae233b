/*
 * Checks how typed values pass through the static StorageService calls into the key-value store
 * beneath and back again. The fixture's in-memory store is also reachable directly, so a test can
 * plant a raw value or see what a save really left behind. Booleans rest on integers, string lists
 * on JSON text and dates on Unix seconds kept as text. Absent keys read as defaults, while damaged
 * list or date text throws. The store in use is set by a static call, so a test that swaps it has
 * to put the old one back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "libs/storage/StorageService.h"
#include "libs/storage/json/JsonParseError.h"
#include "platform/clock/ScopedClock.h"
#include "platform/clock/VirtualClock.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace {

using Morvane::Storage::StorageService;
using Morvane::Storage::Json::JsonParseError;
using Morvane::Utils::DateTime;
using Morvane::Utils::DateTimeKind;

// Converts seconds to the 100-nanosecond ticks in which the virtual clock below is given its start
// time.
constexpr std::int64_t kTicksPerSecond = 10'000'000;

class StorageServiceTest : public testing::Test {
 protected:
  TestSupport::ScopedMemoryStorage store;
};

// Each stored integer is read with both defaults, which proves that a present value decides alone:
// 2 and -1 are false even when the default is true. Only the absent "sound" key follows the
// default.
TEST_F(StorageServiceTest, OnlyTheStoredIntegerOneReadsAsTrue) {
  struct Case {
    std::int32_t stored;
    bool expected;
  };
  for (const Case& example : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
    store->SetInt("music", example.stored);
    EXPECT_EQ(StorageService::GetBool("music", true), example.expected) << example.stored;
    EXPECT_EQ(StorageService::GetBool("music", false), example.expected) << example.stored;
  }
  EXPECT_TRUE(StorageService::GetBool("sound", true));
  EXPECT_FALSE(StorageService::GetBool("sound", false));

  StorageService::SaveBool("vibration", true);
  // The default of -1 differs from both stored forms, so a save that wrote nothing could not pass
  // as 0 or 1.
  EXPECT_EQ(store->GetInt("vibration", -1), 1);
  StorageService::SaveBool("vibration", false);
  EXPECT_EQ(store->GetInt("vibration", -1), 0);
}

// The stored kind counts, not the content: the text "1" is not taken for the integer 1, so the
// boolean, integer and float reads all return their defaults.
TEST_F(StorageServiceTest, AValueOfAnotherKindReadsAsTheDefault) {
  StorageService::SaveString("music", "1");
  EXPECT_TRUE(StorageService::GetBool("music", true));
  EXPECT_FALSE(StorageService::GetBool("music", false));
  EXPECT_EQ(StorageService::GetInt("music", 7), 7);
  EXPECT_EQ(StorageService::GetFloat("music", 0.4f), 0.4f);

  StorageService::SaveInt("card", 3);
  EXPECT_EQ(StorageService::GetString("card", "none"), "none");
  EXPECT_EQ(StorageService::GetString("card"), "");
}

TEST_F(StorageServiceTest, ReadsWithoutADefaultGiveZeroValues) {
  EXPECT_EQ(StorageService::GetString("card"), "");
  EXPECT_EQ(StorageService::GetInt("rate_score"), 0);
  EXPECT_EQ(StorageService::GetFloat("theme_volume"), 0.0f);
  StorageService::SaveFloat("theme_volume", 0.4f);
  EXPECT_EQ(StorageService::GetFloat("theme_volume"), 0.4f);
}

// An absent key counts up from the default and a present one ignores it: 0 + 1 gives 1, then the
// stored 1 becomes 2 despite the default of 40, and the untouched "periodic_rate" goes from 3 to
// 4.
TEST_F(StorageServiceTest, IncrIntStartsFromTheDefaultOnlyWhenAbsent) {
  EXPECT_EQ(StorageService::IncrInt("rate_score", 0), 1);
  EXPECT_EQ(store->GetInt("rate_score", 0), 1);
  EXPECT_EQ(StorageService::IncrInt("rate_score", 40), 2);
  EXPECT_EQ(StorageService::IncrInt("periodic_rate", 3), 4);
}

// At 2147483647 the increment must leave the value alone, since adding one would overflow a signed
// 32-bit integer.
TEST_F(StorageServiceTest, IncrIntStopsAtTheLargestIntegerInsteadOfTurningNegative) {
  StorageService::SaveInt("rate_score", std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(StorageService::IncrInt("rate_score", 0), std::numeric_limits<std::int32_t>::max());
}

// Exactly one flush is expected per call, so IncrInt, which reads and then writes, may not flush
// twice. A new kind of write belongs in this list too. Delete comes last, when "card" exists from
// the first entry.
TEST_F(StorageServiceTest, EveryWriteFlushesBeforeItReturns) {
  const std::vector<std::function<void()>> writes = {
      [] { StorageService::SaveString("card", "text"); },
      [] { StorageService::SaveStrings("custom_tags", {"feeling_custom_homesick"}); },
      [] { StorageService::SaveBool("music", true); },
      [] { StorageService::SaveInt("rate_score", 2); },
      [] { StorageService::IncrInt("rate_score", 0); },
      [] { StorageService::SaveFloat("theme_volume", 0.5f); },
      [] { StorageService::SaveDate("periodic_date", DateTime(2026, 3, 15)); },
      [] { StorageService::Delete("card"); },
  };
  for (std::size_t i = 0; i < writes.size(); ++i) {
    const int before = store->FlushCount();
    writes[i]();
    EXPECT_EQ(store->FlushCount(), before + 1) << "write " << i;
  }
}

TEST_F(StorageServiceTest, StringListsAreCompactJsonArrays) {
  // Reading an absent list gives an empty one without creating the key; saving an empty list does
  // create it, as "[]".
  EXPECT_TRUE(StorageService::GetStrings("custom_tags").empty());
  EXPECT_FALSE(StorageService::Has("custom_tags"));

  StorageService::SaveStrings("custom_tags", {});
  EXPECT_EQ(store->GetString("custom_tags", ""), "[]");

  const std::vector<std::string> tags = {"feeling_custom_homesick", "concern_custom_my \"job\"",
                                         "feeling_custom_caf\xc3\xa9"};
  StorageService::SaveStrings("custom_tags", tags);
  EXPECT_EQ(store->GetString("custom_tags", ""),
            "[\"feeling_custom_homesick\",\"concern_custom_my \\\"job\\\"\","
            "\"feeling_custom_caf\xc3\xa9\"]");
  EXPECT_EQ(StorageService::GetStrings("custom_tags"), tags);
}

// Covers malformed text as well as valid JSON of the wrong shape. A single element that is not a
// string spoils the whole list; it is not skipped.
TEST_F(StorageServiceTest, AStoredTextThatIsNotAListOfStringsReachesTheCallerAsAParseError) {
  for (const char* stored : {"{}", "nope", "", "[1]", "[\"a\",null]", "[\"a\""}) {
    StorageService::SaveString("custom_tags", stored);
    EXPECT_THROW(StorageService::GetStrings("custom_tags"), JsonParseError) << stored;
  }
}

TEST_F(StorageServiceTest, AnAbsentDateReadsAsTheMinimumDateAndStaysAbsent) {
  EXPECT_EQ(StorageService::GetDate("periodic_date"), DateTime::MinValue());
  EXPECT_FALSE(StorageService::Has("periodic_date"));
}

// The zone is UTC so that the local time StringToDate returns has the same wall-clock reading. The
// 900 milliseconds are cut, not rounded up to ...616, and the second before 1970 shows that
// negative values work both ways.
TEST_F(StorageServiceTest, DatesAreStoredAsUnixSecondsWithTheFractionDropped) {
  Platform::ScopedClock<Platform::VirtualClock> clock(0, "UTC");
  const DateTime utc(2026, 3, 15, 10, 30, 15, 900, DateTimeKind::Utc);
  EXPECT_EQ(StorageService::DateToString(utc), "1773570615");
  EXPECT_EQ(StorageService::DateToString(DateTime(1969, 12, 31, 23, 59, 59, 0, DateTimeKind::Utc)),
            "-1");
  EXPECT_EQ(StorageService::StringToDate("-1"),
            DateTime(1969, 12, 31, 23, 59, 59).SpecifyKind(DateTimeKind::Local));
}

TEST_F(StorageServiceTest, ALocalDateReadsBackToTheSecondAsLocalTime) {
  Platform::ScopedClock<Platform::VirtualClock> clock(0, "Europe/Madrid");
  StorageService::SaveDate("first_open_app_time",
                           DateTime(2026, 3, 15, 10, 30, 15, 900, DateTimeKind::Local));
  const DateTime read = StorageService::GetDate("first_open_app_time");
  EXPECT_EQ(read, DateTime(2026, 3, 15, 10, 30, 15));
  EXPECT_EQ(read.Kind(), DateTimeKind::Local);
  // Madrid is one hour ahead of UTC in March before the change to summer time.
  EXPECT_EQ(StorageService::GetString("first_open_app_time"), "1773567015");
}

// What is stored is the instant, not the wall-clock reading: 10:30 in Madrid is 09:30 UTC in
// January, which New York, five hours behind UTC, shows as 04:30.
TEST_F(StorageServiceTest, ADateSavedInOneZoneReadsBackAsTheSameInstantInTheNewZone) {
  Platform::ScopedClock<Platform::VirtualClock> clock(1'768'000'000 * kTicksPerSecond,
                                                      "Europe/Madrid");
  StorageService::SaveDate("periodic_date",
                           DateTime(2026, 1, 15, 10, 30, 0, 0, DateTimeKind::Local));
  clock->SetTimeZone("America/New_York");
  EXPECT_EQ(StorageService::GetDate("periodic_date"), DateTime(2026, 1, 15, 4, 30, 0));
}

// The whole text must be an integer: fractions and spaces on either side are refused, and the
// 20-digit number does not fit in 64 bits.
TEST_F(StorageServiceTest, AStoredDateThatIsNotWholeSecondsReachesTheCallerAsAParseError) {
  for (const char* stored : {"abc", "", "1.5", " 12", "12 ", "99999999999999999999"}) {
    StorageService::SaveString("periodic_date", stored);
    EXPECT_THROW(StorageService::GetDate("periodic_date"), Morvane::Utils::DateParseError)
        << stored;
  }
}

TEST(StorageServiceWithoutAStore, SaysSoInsteadOfCrashing) {
  // Use returns the store it replaces, which is put back below. The check between them is an
  // EXPECT because a failed ASSERT would leave the test before that happens.
  auto previous = StorageService::Use(nullptr);
  EXPECT_THROW(StorageService::GetString("card"), std::logic_error);
  StorageService::Use(previous);
}

}  // namespace
