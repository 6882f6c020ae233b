#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/domain/tags/CustomTagsRepository.h"
#include "app/domain/tags/Tags.h"
#include "app/domain/tracks/DailyTracksRepository.h"
#include "libs/storage/StorageService.h"
#include "tests/support/DailyTracksFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/tracks/TrackFixture.h"

namespace Application::Core::Domain::Tracks {
namespace {

using Morvane::Storage::StorageService;
using Tags::TagPtr;

std::vector<std::string> Ids(const DailyTrack& track) {
  std::vector<std::string> ids;
  for (const TagPtr& tag : track.GetTags()) ids.push_back(tag->GetId());
  return ids;
}

class DailyTracksRepositoryTest : public TestSupport::TrackFixture {
 protected:
  void SetUp() override { SetNow(Local(2026, 3, 15, 10, 30)); }

  // One stored record, written the way the store writes it.
  std::string Record(const DateTime& date, const std::string& tags, const std::string& notes = "",
                     bool pledged = false) {
    return "{\"date\":" + Seconds(date) + ",\"tags\":[" + tags + "],\"notes\":\"" + notes +
           "\",\"pledged\":" + (pledged ? "true" : "false") + "}";
  }

  DailyTracksRepository repository;
  const Tags::Tags& tags = Tags::Tags::Get();
};

TEST_F(DailyTracksRepositoryTest, AStoreWithoutTracksStartsWithOneEmptyTrackDatedNow) {
  // Missing, empty text (what restoring an empty backup leaves) and an empty array all give the
  // counter a start.
  for (const char* stored : {"<missing>", "", "  ", "[]"}) {
    TestSupport::ScopedMemoryStorage storage;
    if (std::string(stored) != "<missing>") Store(stored);
    const std::vector<DailyTrack> all = repository.GetAll();
    ASSERT_EQ(all.size(), 1u) << "stored: '" << stored << "'";
    EXPECT_EQ(all[0].GetDate(), Local(2026, 3, 15, 10, 30));
    EXPECT_FALSE(all[0].IsCompleted());
    EXPECT_EQ(Stored(), "[" + Record(Local(2026, 3, 15, 10, 30), "") + "]");
    EXPECT_FALSE(StorageService::Has("daily_tracks.unreadable"));
  }
}

TEST_F(DailyTracksRepositoryTest, AnUnreadableDocumentIsKeptAsideBeforeAnythingIsWritten) {
  const char* damaged[] = {
      "[{\"date\":17,",                         // cut off
      "{\"date\":17}",                          // not an array
      "[17]",                                   // a record that is not an object
      "[{\"tags\":[],\"notes\":\"no date\"}]",  // no date: no day to file it under
      "[{\"date\":\"yesterday\",\"tags\":[]}]",
      "[{\"date\":17,\"tags\":[\"harm_no\",3]}]",
      "[{\"date\":99999999999999,\"tags\":[]}]",  // beyond the year 9999
  };
  for (const char* text : damaged) {
    TestSupport::ScopedMemoryStorage storage;
    TestSupport::LogCapture log;
    Store(text);
    EXPECT_EQ(repository.GetAll().size(), 1u) << text;
    EXPECT_EQ(StorageService::GetString("daily_tracks.unreadable", ""), text);
    EXPECT_EQ(Stored(), std::string("[").append(Record(Local(2026, 3, 15, 10, 30), "")).append("]"))
        << text;
    EXPECT_TRUE(log.Contains("daily_tracks.unreadable")) << text;
  }
}

TEST_F(DailyTracksRepositoryTest, ARecordDamagedInsideIsKeptAsideBeforeTheNextSaveWrites) {
  TestSupport::LogCapture log;
  const std::string damaged = "[" + Record(Local(2026, 3, 14), "\"harm_yes\"") +
                              ",{\"date\":" + Seconds(Local(2026, 2, 1)) + ",\"tags\":[\"harm_no\"],\"notes\":7}]";
  Store(damaged);
  // Only the record asked for is read whole, so a day elsewhere is answered as stored.
  EXPECT_TRUE(repository.Get(Local(2026, 3, 14)).HasTag("harm_yes"));
  EXPECT_FALSE(StorageService::Has("daily_tracks.unreadable"));

  repository.Save(DailyTrack(Local(2026, 3, 15, 9), {tags.Calm}));
  EXPECT_EQ(StorageService::GetString("daily_tracks.unreadable", ""), damaged);
  EXPECT_EQ(Stored(), "[" + Record(Local(2026, 3, 15, 9), "\"feeling_calm\"") + "]");
}

TEST_F(DailyTracksRepositoryTest, SavingReplacesTheDaysTrackAndPutsItLast) {
  Store("[" + Record(Local(2026, 3, 14, 9), "\"harm_yes\"") + "," +
        Record(Local(2026, 3, 15, 8), "\"harm_no\"", "morning") + "," +
        Record(Local(2026, 3, 13, 9), "\"harm_yes\"") + "]");
  DailyTrack today = repository.Get(Local(2026, 3, 15, 22));
  EXPECT_EQ(today.GetNotes(), "morning");
  today.SelectTag(tags.Yes, 1);
  today.SetNotes("evening \"walk\"\n");
  today.SetPledged(true);
  repository.Save(today);

  // Ordered newest first, then the saved track; members in their fixed order, no spaces.
  EXPECT_EQ(Stored(), "[" + Record(Local(2026, 3, 14, 9), "\"harm_yes\"") + "," +
                          Record(Local(2026, 3, 13, 9), "\"harm_yes\"") + "," +
                          Record(Local(2026, 3, 15, 8), "\"harm_yes\"", "evening \\\"walk\\\"\\n", true) + "]");
  EXPECT_EQ(storage_->FlushCount(), 2) << "the first write came from the test itself";
}

TEST_F(DailyTracksRepositoryTest, ADayWithoutATrackGivesAnEmptyTrackAtTheDateAskedAndStoresNothing) {
  Store("[" + Record(Local(2026, 3, 14, 23, 30), "\"harm_yes\"") + "]");
  const DailyTrack next = repository.Get(Local(2026, 3, 15, 0, 10, 5));
  EXPECT_FALSE(next.IsCompleted()) << "23:30 and 00:10 of the next day are different days";
  EXPECT_EQ(next.GetDate(), Local(2026, 3, 15, 0, 10, 5));
  EXPECT_EQ(Stored(), "[" + Record(Local(2026, 3, 14, 23, 30), "\"harm_yes\"") + "]");
  EXPECT_EQ(storage_->FlushCount(), 1);

  // Each read is a new object with the stored state.
  DailyTrack first = repository.Get(Local(2026, 3, 14));
  first.SetNotes("edited, not saved");
  EXPECT_EQ(repository.Get(Local(2026, 3, 14)).GetNotes(), "");
}

TEST_F(DailyTracksRepositoryTest, TheDayOfAStoredTrackFollowsTheDevicesCurrentZone) {
  repository.Save(DailyTrack(Local(2026, 3, 15, 23, 30), {tags.Calm}));  // Madrid, UTC+1
  SetNow(Local(2026, 3, 16, 10, 0, 0), "Europe/Helsinki");             // two hours later
  EXPECT_TRUE(repository.Get(Local(2026, 3, 16, 12)).HasTag("feeling_calm"));
  EXPECT_FALSE(repository.Get(Local(2026, 3, 15, 12)).HasTag("feeling_calm"));
  EXPECT_EQ(repository.GetAll().front().GetDate(), Local(2026, 3, 16, 0, 30));
}

TEST_F(DailyTracksRepositoryTest, TagsThatNoLongerResolveAreDroppedAndTheNextSaveForgetsThem) {
  Tags::CustomTagsRepository::SaveCustomTag("feeling", "Homesick");
  Store("[" + Record(Local(2026, 3, 14), "\"feeling_custom_homesick\",\"harm_yes\",\"feeling_gone\"") + "]");
  EXPECT_EQ(Ids(repository.Get(Local(2026, 3, 14))),
            (std::vector<std::string>{"feeling_custom_homesick", "harm_yes"}));

  Tags::CustomTagsRepository::DeleteCustomTag("feeling_custom_homesick");
  EXPECT_EQ(Ids(repository.Get(Local(2026, 3, 14))), std::vector<std::string>{"harm_yes"});

  repository.Save(DailyTrack(Local(2026, 3, 15), {tags.Calm}));  // another day
  EXPECT_EQ(Stored(), "[" + Record(Local(2026, 3, 14), "\"harm_yes\"") + "," +
                          Record(Local(2026, 3, 15), "\"feeling_calm\"") + "]");
}

TEST_F(DailyTracksRepositoryTest, UnreadableCustomTagsAreKeptAsideAndBuiltInTagsStillResolve) {
  TestSupport::LogCapture log;
  StorageService::SaveString("custom_tags", "[\"feeling_custom_homesick\"");
  Store("[" + Record(Local(2026, 3, 14), "\"feeling_custom_homesick\",\"harm_yes\"") + "]");
  EXPECT_EQ(Ids(repository.Get(Local(2026, 3, 14))), std::vector<std::string>{"harm_yes"});
  EXPECT_EQ(StorageService::GetString("custom_tags.unreadable", ""), "[\"feeling_custom_homesick\"");
}

TEST_F(DailyTracksRepositoryTest, ADayStoredTwiceReadsAsItsNewestTrackAndTheNextSaveLeavesOne) {
  Store("[" + Record(Local(2026, 3, 14, 8), "\"harm_yes\"") + "," +
        Record(Local(2026, 3, 14, 20), "\"harm_no\"") + "]");
  EXPECT_TRUE(repository.Get(Local(2026, 3, 14)).HasTag("harm_no"));
  repository.Save(DailyTrack(Local(2026, 3, 14, 21), {tags.Calm}));
  EXPECT_EQ(Stored(), "[" + Record(Local(2026, 3, 14, 21), "\"feeling_calm\"") + "]");
}

TEST_F(DailyTracksRepositoryTest, TheCounterStartsAtTheNewestHarmedDayElseAtTheOldestTrack) {
  Store("[" + Record(Local(2026, 3, 10, 7), "\"harm_no\"") + "," + Record(Local(2026, 3, 12, 18, 45), "\"harm_no\"") +
        "," + Record(Local(2026, 3, 14), "\"harm_yes\"") + "]");
  EXPECT_EQ(repository.GetLastFreeHarmTrack().GetDate(), Local(2026, 3, 12, 18, 45));

  Store("[" + Record(Local(2026, 3, 12), "\"harm_yes\"") + "," + Record(Local(2026, 2, 1, 9, 15), "") + "," +
        Record(Local(2026, 3, 14), "\"harm_yes\"") + "]");
  EXPECT_EQ(repository.GetLastFreeHarmTrack().GetDate(), Local(2026, 2, 1, 9, 15));
}

TEST_F(DailyTracksRepositoryTest, SavingManyTracksAtOnceLeavesTheDocumentOfSavingThemOneByOne) {
  TestSupport::DailyTracksFixture::Options options;
  options.days = 40;
  options.newest = Local(2026, 3, 15, 10, 30);
  const std::string start = TestSupport::DailyTracksFixture::Generate(options);
  // Replaced days, a new day, a track on an equal second to a stored one, and one day twice.
  const std::vector<DailyTrack> saves = {
      DailyTrack(Local(2026, 3, 15, 11), {tags.No}), DailyTrack(Local(2026, 3, 1, 10, 30), {tags.Calm}),
      DailyTrack(Local(2026, 3, 16, 9), {tags.Sad}), DailyTrack(Local(2026, 3, 10, 10, 30)),
      DailyTrack(Local(2026, 3, 1, 12), {tags.Happy}), DailyTrack(Local(2026, 2, 20, 1))};

  Store(start);
  for (const DailyTrack& track : saves) repository.Save(track);
  const std::string oneByOne = Stored();

  Store(start);
  repository.Save(saves);
  EXPECT_EQ(Stored(), oneByOne);
}

TEST_F(DailyTracksRepositoryTest, SavingAnotherDayKeepsEveryStoredSecondAsItWas) {
  // 02:30 happens twice on 2026-10-25 in Madrid; the second one must not become the first.
  const int64_t secondHalfPast2 = 1'792'891'800;  // 2026-10-25T01:30:00Z, 02:30 on winter time
  Store("[{\"date\":" + std::to_string(secondHalfPast2) + ",\"tags\":[\"harm_no\"],\"notes\":\"\",\"pledged\":false}]");
  repository.Save(DailyTrack(Local(2026, 10, 26, 9)));
  EXPECT_EQ(Stored().rfind("[{\"date\":" + std::to_string(secondHalfPast2) + ",", 0), 0u) << Stored();
}

}  // namespace
}  // namespace Application::Core::Domain::Tracks
