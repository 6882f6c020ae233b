/*
 * Generates track documents and parses them back to check each record. One test uses the storage
 * layer's own reader for dates, tags and notes, another uses nlohmann's ordered parser for member
 * order and kinds, and the last checks the size and repeatability of the large document. Local
 * dates depend on the clock's time zone, so the first test pins that zone before it generates
 * anything.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "libs/storage/json/JsonArray.h"
#include "libs/storage/json/JsonDocument.h"
#include "libs/storage/json/JsonObject.h"
#include "platform/clock/ScopedClock.h"
#include "platform/clock/VirtualClock.h"
#include "tests/support/DailyTracksFixture.h"

// The generator feeds benchmarks and repository tests, so its documents must look exactly like
// the ones the app writes.
namespace {

using Morvane::Utils::DateTime;
using Morvane::Utils::DateTimeKind;
using TestSupport::DailyTracksFixture;

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The 40 days run from 10 April back to 2 March 2026 and cross Madrid's change to summer time on
// 29 March. Stepping back by 86,400 seconds at a time would give 21:45 instead of 22:45 before
// that change, so the date check holds only for true calendar steps.
TEST(DailyTracksFixture, TracksAreOnePerCalendarDayBackAcrossAClockChange) {
  Platform::ScopedClock<Platform::VirtualClock> clock(0, "Europe/Madrid");
  DailyTracksFixture::Options options;
  options.days = 40;
  options.newest = DateTime(2026, 4, 10, 22, 45, 0, 0, DateTimeKind::Local);
  options.noteLength = 37;
  options.feelingsPerTrack = 3;
  options.concernsPerTrack = 2;

  const auto document =
      Morvane::Storage::Json::JsonDocument::Parse(DailyTracksFixture::Generate(options));
  const auto tracks = document.Root().AsArray();
  ASSERT_EQ(tracks.Size(), 40u);
  DateTime expectedDay = options.newest;
  for (auto item : tracks) {
    const auto track = item.AsObject();
    const DateTime date = Morvane::Utils::FromUnixSeconds(track.GetInt64("date"));
    EXPECT_EQ(date, expectedDay) << "same wall-clock time, one calendar day earlier each";
    expectedDay = expectedDay.AddDays(-1);

    const auto tags = track.GetStrings("tags");
    // One harm answer, one difficulty, three feelings and two concerns make 7. This is an ASSERT
    // because the indexes below reach tags[6].
    ASSERT_EQ(tags.size(), 7u);
    EXPECT_TRUE(tags[0] == "harm_yes" || tags[0] == "harm_no") << tags[0];
    EXPECT_TRUE(StartsWith(tags[1], "difficulty_")) << tags[1];
    for (int i = 2; i < 5; ++i) EXPECT_TRUE(StartsWith(tags[i], "feeling_")) << tags[i];
    for (int i = 5; i < 7; ++i) EXPECT_TRUE(StartsWith(tags[i], "concern_")) << tags[i];
    EXPECT_EQ(std::set<std::string>(tags.begin(), tags.end()).size(), tags.size());
    EXPECT_EQ(track.GetString("notes")->size(), 37u);
  }
}

TEST(DailyTracksFixture, RecordsHaveExactlyTheStoredMembersInOrder) {
  // ordered_json keeps members in the order of the text; plain nlohmann::json sorts its keys by
  // default and would hide a wrong order.
  const auto records = nlohmann::ordered_json::parse(DailyTracksFixture::Generate({}));
  ASSERT_EQ(records.size(), 30u);
  for (const auto& record : records) {
    std::string members;
    for (const auto& member : record.items()) members += member.key() + ",";
    EXPECT_EQ(members, "date,tags,notes,pledged,");
    EXPECT_TRUE(record["date"].is_number_integer());
    EXPECT_TRUE(record["pledged"].is_boolean());
  }
}

TEST(DailyTracksFixture, TheTenYearDocumentHasFiveTagsAndAHundredCharacterNotePerDay) {
  const std::string text = DailyTracksFixture::TenYears();
  EXPECT_EQ(text, DailyTracksFixture::TenYears()) << "the same options give the same document";
  const auto document = Morvane::Storage::Json::JsonDocument::Parse(text);
  const auto tracks = document.Root().AsArray();
  ASSERT_EQ(tracks.Size(), 3650u);
  for (auto item : tracks) {
    const auto track = item.AsObject();
    ASSERT_EQ(track.GetStrings("tags").size(), 5u);
    ASSERT_EQ(track.GetString("notes")->size(), 100u);
  }
}

}  // namespace
