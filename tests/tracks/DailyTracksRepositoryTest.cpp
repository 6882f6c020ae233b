/*
 * Checks how the repository reads, repairs and rewrites the list of daily tracks kept as JSON
 * under daily_tracks. A typical test stores a text, calls the repository, and compares the whole
 * stored text afterwards, so order, spacing and escaping are part of what is checked. The clock
 * and time zone come from the fixture, because the day a record belongs to is worked out from its
 * second and the current zone. Failed writes and damaged input are played through the memory store
 * and must not cost the user data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/domain/tags/CustomTagsRepository.h"
#include "app/domain/tags/Tags.h"
#include "app/domain/tracks/DailyTracksRepository.h"
#include "app/domain/tracks/StoredTracks.h"
#include "app/domain/tracks/UnreadableTracksNotice.h"
#include "libs/storage/StorageService.h"
#include "tests/support/DailyTracksFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/tracks/TrackFixture.h"

namespace Application::Core::Domain::Tracks {
namespace {

using Morvane::Storage::StorageService;
using Tags::TagPtr;

// Keeps the track's own tag order, so comparisons also notice a changed order.
std::vector<std::string> Ids(const DailyTrack& track) {
  std::vector<std::string> ids;
  for (const TagPtr& tag : track.GetTags()) ids.push_back(tag->GetId());
  return ids;
}

class DailyTracksRepositoryTest : public TestSupport::TrackFixture {
 protected:
  // Holds the time at 10:30 on 15 March 2026, so the date of a newly made starting track can be
  // compared exactly.
  void SetUp() override { SetNow(Local(2026, 3, 15, 10, 30)); }

  // One stored record, written the way the store writes it.
  std::string Record(const DateTime& date, const std::string& tags, const std::string& notes = "",
                     bool pledged = false) {
    // The tags and notes are pasted in as they are. Callers pass tags with their quotes, as in
    // \"harm_yes\", separated by commas, and notes already escaped for JSON.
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
    // Gives each case its own empty store, so neither a value nor a kept copy from one round is
    // seen in the next.
    TestSupport::ScopedMemoryStorage storage;
    if (std::string(stored) != "<missing>") Store(stored);
    const std::vector<DailyTrack> all = repository.GetAll();
    ASSERT_EQ(all.size(), 1u) << "stored: '" << stored << "'";
    EXPECT_EQ(all[0].GetDate(), Local(2026, 3, 15, 10, 30));
    EXPECT_FALSE(all[0].IsCompleted());
    // Reading alone writes the starting track, so its date is in the store before the first save.
    EXPECT_EQ(Stored(), "[" + Record(Local(2026, 3, 15, 10, 30), "") + "]");
    // An empty or blank text counts as having no tracks and not as damage, so no copy is made.
    EXPECT_FALSE(StorageService::Has("daily_tracks.unreadable"));
  }
}

TEST_F(DailyTracksRepositoryTest, AnUnreadableDocumentIsKeptAsideBeforeAnythingIsWritten) {
  // None of these texts yields a usable record, whether the whole text fails to parse or its one
  // record is bad. In each case the result is a single empty track dated now, with the old text
  // under the second key.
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

TEST_F(DailyTracksRepositoryTest, ADamagedRecordIsLeftOutAndEveryOtherRecordStaysInUse) {
  // A fractional date, a number among the tags, a date beyond any calendar, notes that are not
  // text.
  const char* damagedRecords[] = {
      "{\"date\":1773561600.5,\"tags\":[]}",
      "{\"date\":1773561600,\"tags\":[\"harm_no\",3]}",
      "{\"date\":1e20,\"tags\":[]}",
      "{\"date\":1773561600,\"tags\":[],\"notes\":7}",
  };
  for (const char* damaged : damagedRecords) {
    TestSupport::ScopedMemoryStorage storage;
    TestSupport::LogCapture log;
    // Puts the damaged record between two good ones, so a reader that stopped at the first problem
    // would lose the February track.
    const std::string text = "[" + Record(Local(2026, 3, 14), "\"harm_yes\"", "kept") + "," +
                             damaged + "," + Record(Local(2026, 2, 1), "\"harm_no\"") + "]";
    Store(text);
    EXPECT_EQ(repository.GetAll().size(), 2u) << damaged;
    EXPECT_EQ(repository.Get(Local(2026, 3, 14)).GetNotes(), "kept") << damaged;
    // February is the newest harmed day here. Had the whole list been thrown away, the counter
    // would have begun again at the current time.
    EXPECT_EQ(repository.GetLastFreeHarmTrack().GetDate(), Local(2026, 2, 1))
        << "the counter keeps its start";
    EXPECT_EQ(StorageService::GetString("daily_tracks.unreadable", ""), text) << damaged;
    // Take hands out the notice and clears it, so the second call finds nothing.
    const auto notice = UnreadableTracksNotice::Take();
    ASSERT_TRUE(notice) << damaged;
    EXPECT_EQ(notice->keptAs, "daily_tracks.unreadable");
    EXPECT_EQ(notice->skipped, 1);
    EXPECT_FALSE(UnreadableTracksNotice::Take()) << "told once";

    // Reading again neither copies nor tells again; the next save writes the readable records.
    repository.GetAll();
    EXPECT_FALSE(StorageService::Has("daily_tracks.unreadable.2"));
    EXPECT_FALSE(UnreadableTracksNotice::Take());
    // The first save after the damage drops the bad record from the list: the two readable ones
    // are written newest first and the saved track follows.
    ASSERT_TRUE(repository.Save(DailyTrack(Local(2026, 3, 15, 9), {tags.Calm})));
    EXPECT_EQ(Stored(), "[" + Record(Local(2026, 3, 14), "\"harm_yes\"", "kept") + "," +
                            Record(Local(2026, 2, 1), "\"harm_no\"") + "," +
                            Record(Local(2026, 3, 15, 9), "\"feeling_calm\"") + "]");
  }
}

// The key holds a number where text is expected. Its value is kept as the text "17", and the user
// is told just as with a damaged list.
TEST_F(DailyTracksRepositoryTest, AValueOfAnotherKindIsKeptAsideBeforeAFreshListIsWritten) {
  storage_->SetInt("daily_tracks", 17);
  EXPECT_EQ(repository.GetAll().size(), 1u);
  EXPECT_EQ(StorageService::GetString("daily_tracks.unreadable", ""), "17");
  EXPECT_EQ(Stored(), "[" + Record(Local(2026, 3, 15, 10, 30), "") + "]");
  EXPECT_TRUE(UnreadableTracksNotice::Take());
}

// The order protects the data: the old text may be replaced only after a copy of it exists. With
// writes failing there is no copy, so Save returns false and the stored text stays as it was. This
// must hold both for a list with one bad record and for a text that does not parse.
TEST_F(DailyTracksRepositoryTest,
       WithTheDiskFullADamagedDocumentStaysInPlaceAndNothingIsWrittenOverIt) {
  const std::string damaged =
      "[" + Record(Local(2026, 3, 14), "\"harm_yes\"", "mine") + ",{\"date\":1.5}]";
  const std::string unparsable = "[{\"date\":17,";
  for (const std::string& text : {damaged, unparsable}) {
    TestSupport::LogCapture log;
    Store(text);
    storage_->FailWrites(Platform::WriteFailure::NoSpace);
    EXPECT_FALSE(repository.GetAll().empty())
        << "reading goes on in memory, it does not end the app";
    EXPECT_FALSE(repository.Save(DailyTrack(Local(2026, 3, 15, 9), {tags.Calm})));
    EXPECT_EQ(StorageService::LastWriteFailure(), Platform::WriteFailure::NoSpace);
    EXPECT_EQ(Stored(), text);
    EXPECT_FALSE(StorageService::Has("daily_tracks.unreadable"));
    EXPECT_TRUE(log.Contains("no copy could be kept")) << "the log says what really happened";
    EXPECT_FALSE(log.Contains("it was kept as"));

    // Once there is room again the copy is made first, then the save goes through.
    storage_->FailWrites(Platform::WriteFailure::None);
    EXPECT_TRUE(repository.Save(DailyTrack(Local(2026, 3, 15, 9), {tags.Calm})));
    EXPECT_EQ(StorageService::GetString("daily_tracks.unreadable", ""), text);
    // Both rounds share one store, and the next one begins by expecting that no copy exists.
    StorageService::Delete("daily_tracks.unreadable");
  }
}

TEST_F(DailyTracksRepositoryTest, SavingReplacesTheDaysTrackAndPutsItLast) {
  Store("[" + Record(Local(2026, 3, 14, 9), "\"harm_yes\"") + "," +
        Record(Local(2026, 3, 15, 8), "\"harm_no\"", "morning") + "," +
        Record(Local(2026, 3, 13, 9), "\"harm_yes\"") + "]");
  // The hour asked for does not matter: 22:00 finds the record of 08:00, and that track keeps its
  // own time when it is saved.
  DailyTrack today = repository.Get(Local(2026, 3, 15, 22));
  EXPECT_EQ(today.GetNotes(), "morning");
  // The limit of 1 makes Yes replace the stored No instead of joining it.
  today.SelectTag(tags.Yes, 1);
  today.SetNotes("evening \"walk\"\n");
  today.SetPledged(true);
  repository.Save(today);

  // Ordered newest first, then the saved track; members in their fixed order, no spaces.
  EXPECT_EQ(Stored(),
            "[" + Record(Local(2026, 3, 14, 9), "\"harm_yes\"") + "," +
                Record(Local(2026, 3, 13, 9), "\"harm_yes\"") + "," +
                Record(Local(2026, 3, 15, 8), "\"harm_yes\"", "evening \\\"walk\\\"\\n", true) +
                "]");
  EXPECT_EQ(storage_->FlushCount(), 2) << "the first write came from the test itself";
}

TEST_F(DailyTracksRepositoryTest,
       ADayWithoutATrackGivesAnEmptyTrackAtTheDateAskedAndStoresNothing) {
  Store("[" + Record(Local(2026, 3, 14, 23, 30), "\"harm_yes\"") + "]");
  const DailyTrack next = repository.Get(Local(2026, 3, 15, 0, 10, 5));
  EXPECT_FALSE(next.IsCompleted()) << "23:30 and 00:10 of the next day are different days";
  // The empty track carries the full time asked for, down to the 5 seconds, and not the start of
  // the day.
  EXPECT_EQ(next.GetDate(), Local(2026, 3, 15, 0, 10, 5));
  EXPECT_EQ(Stored(), "[" + Record(Local(2026, 3, 14, 23, 30), "\"harm_yes\"") + "]");
  // The one flush is the test's own Store, so looking up a missing day wrote nothing.
  EXPECT_EQ(storage_->FlushCount(), 1);

  // Each read is a new object with the stored state.
  DailyTrack first = repository.Get(Local(2026, 3, 14));
  first.SetNotes("edited, not saved");
  EXPECT_EQ(repository.Get(Local(2026, 3, 14)).GetNotes(), "");
}

// 23:30 in Madrid is 22:30 UTC, which is 00:30 on the 16th in Helsinki at UTC+2. The stored second
// is unchanged, yet the track now belongs to the next day.
TEST_F(DailyTracksRepositoryTest, TheDayOfAStoredTrackFollowsTheDevicesCurrentZone) {
  repository.Save(DailyTrack(Local(2026, 3, 15, 23, 30), {tags.Calm}));  // Madrid, UTC+1
  SetNow(Local(2026, 3, 16, 10, 0, 0), "Europe/Helsinki");               // two hours later
  EXPECT_TRUE(repository.Get(Local(2026, 3, 16, 12)).HasTag("feeling_calm"));
  EXPECT_FALSE(repository.Get(Local(2026, 3, 15, 12)).HasTag("feeling_calm"));
  EXPECT_EQ(repository.GetAll().front().GetDate(), Local(2026, 3, 16, 0, 30));
}

// An id without a tag is left out when reading and not in the store. Since a save rewrites the
// whole list, saving the 15th also removes the lost ids from the 14th.
TEST_F(DailyTracksRepositoryTest, TagsThatNoLongerResolveAreDroppedAndTheNextSaveForgetsThem) {
  Tags::CustomTagsRepository::SaveCustomTag("feeling", "Homesick");
  Store("[" +
        Record(Local(2026, 3, 14), "\"feeling_custom_homesick\",\"harm_yes\",\"feeling_gone\"") +
        "]");
  EXPECT_EQ(Ids(repository.Get(Local(2026, 3, 14))),
            (std::vector<std::string>{"feeling_custom_homesick", "harm_yes"}));

  Tags::CustomTagsRepository::DeleteCustomTag("feeling_custom_homesick");
  EXPECT_EQ(Ids(repository.Get(Local(2026, 3, 14))), std::vector<std::string>{"harm_yes"});

  repository.Save(DailyTrack(Local(2026, 3, 15), {tags.Calm}));  // another day
  EXPECT_EQ(Stored(), "[" + Record(Local(2026, 3, 14), "\"harm_yes\"") + "," +
                          Record(Local(2026, 3, 15), "\"feeling_calm\"") + "]");
}

// The damaged list belongs to the custom tags, not to the tracks. Reading a track sets that text
// aside under its own key, and harm_yes still resolves because built-in tags do not depend on it.
TEST_F(DailyTracksRepositoryTest, UnreadableCustomTagsAreKeptAsideAndBuiltInTagsStillResolve) {
  TestSupport::LogCapture log;
  StorageService::SaveString("custom_tags", "[\"feeling_custom_homesick\"");
  Store("[" + Record(Local(2026, 3, 14), "\"feeling_custom_homesick\",\"harm_yes\"") + "]");
  EXPECT_EQ(Ids(repository.Get(Local(2026, 3, 14))), std::vector<std::string>{"harm_yes"});
  EXPECT_EQ(StorageService::GetString("custom_tags.unreadable", ""),
            "[\"feeling_custom_homesick\"");
}

// Both records fall on the 14th, and Get picks the later one, from 20:00. Saving it replaces the
// record with the same second, so the one from 08:00 stays.
TEST_F(DailyTracksRepositoryTest, ADayStoredTwiceReadsAsItsNewestTrackAndSavingItKeepsTheOther) {
  Store("[" + Record(Local(2026, 3, 14, 8), "\"harm_yes\"") + "," +
        Record(Local(2026, 3, 14, 20), "\"harm_no\"") + "]");
  DailyTrack shown = repository.Get(Local(2026, 3, 14));
  EXPECT_TRUE(shown.HasTag("harm_no"));
  shown.SetNotes("evening");
  repository.Save(shown);
  EXPECT_EQ(Stored(), "[" + Record(Local(2026, 3, 14, 8), "\"harm_yes\"") + "," +
                          Record(Local(2026, 3, 14, 20), "\"harm_no\"", "evening") + "]");
}

TEST_F(DailyTracksRepositoryTest, AZoneChangeThatPutsTwoTracksOnOneDayLosesNeither) {
  // 22:30 and 23:30 UTC on 13 March: the 13th and the 14th in Madrid, one day in London.
  const std::string madrid13 = Record(Local(2026, 3, 13, 23, 30), "\"harm_yes\"", "thirteenth");
  const std::string madrid14 = Record(Local(2026, 3, 14, 0, 30), "\"harm_no\"", "fourteenth");
  // Taken while the zone is still Madrid, so it names the moment itself. After the change, the
  // same local date and time would mean another second.
  const int64_t harmed = std::stoll(Seconds(Local(2026, 3, 14, 0, 30)));
  Store("[" + madrid13 + "," + madrid14 + "]");
  SetNow(Local(2026, 3, 15, 10, 30), "Europe/London");

  DailyTrack day = repository.Get(Local(2026, 3, 13, 12));
  EXPECT_EQ(day.GetNotes(), "fourteenth") << "the day shows its newest track";
  // Saves the shared day twice to show that repeated saves do not swallow the other record either.
  repository.Save(day);
  repository.Save(repository.Get(Local(2026, 3, 13, 12)));
  EXPECT_EQ(repository.GetAll().size(), 2u);
  // The counter keeps counting from the harmed moment, not from weeks before.
  EXPECT_EQ(Morvane::Utils::ToUnixSeconds(repository.GetLastFreeHarmTrack().GetDate()), harmed);

  // With Madrid's offset the two seconds fall on separate days again, and each note is found under
  // its own date.
  SetNow(Local(2026, 3, 15, 11, 30), "Europe/Madrid");
  EXPECT_EQ(repository.Get(Local(2026, 3, 13, 12)).GetNotes(), "thirteenth")
      << "back home, both days are there";
  EXPECT_EQ(repository.Get(Local(2026, 3, 14, 12)).GetNotes(), "fourteenth");
}

// The record of 08:00 has neither tags nor notes and gives way to the new track. The one of 09:00
// has no tags but does have words, so it stays although it is on the same day.
TEST_F(DailyTracksRepositoryTest, ANewTrackTakesThePlaceOfItsDaysEmptyRecordsOnly) {
  Store("[" + Record(Local(2026, 3, 14, 8), "") + "," + Record(Local(2026, 3, 14, 9), "", "words") +
        "]");
  repository.Save(DailyTrack(Local(2026, 3, 14, 21), {tags.Calm}));
  EXPECT_EQ(Stored(), "[" + Record(Local(2026, 3, 14, 9), "", "words") + "," +
                          Record(Local(2026, 3, 14, 21), "\"feeling_calm\"") + "]");
}

// With the list of custom tags unreadable, an unknown id may still belong to a real tag, so a save
// must not forget it. The unresolved id is written after the ones the track shows: harm_yes,
// feeling_calm, then feeling_custom_homesick. The untouched day of the 13th keeps its id as well.
TEST_F(DailyTracksRepositoryTest, WhileTheOwnTagListIsUnreadableSavesKeepTheIdsItCannotResolve) {
  TestSupport::LogCapture log;
  StorageService::SaveString("custom_tags", "[\"feeling_custom_homesick\"");
  Store("[" + Record(Local(2026, 3, 13), "\"concern_custom_rent\"") + "," +
        Record(Local(2026, 3, 14), "\"feeling_custom_homesick\",\"harm_yes\"") + "]");
  DailyTrack day = repository.Get(Local(2026, 3, 14));
  EXPECT_EQ(Ids(day), std::vector<std::string>{"harm_yes"});
  day.SelectTag(tags.Calm, 20);
  repository.Save(day);
  EXPECT_EQ(Stored(), "[" + Record(Local(2026, 3, 13), "\"concern_custom_rent\"") + "," +
                          Record(Local(2026, 3, 14),
                                 "\"harm_yes\",\"feeling_calm\",\"feeling_custom_homesick\"") +
                          "]");

  // Once the list reads again (the user deleted the tag), the next save drops the id as designed.
  StorageService::SaveString("custom_tags", "[]");
  // The list is now readable and empty, so both custom ids are known to be gone. One save drops
  // them from the 13th too, although that day was not the one saved.
  repository.Save(repository.Get(Local(2026, 3, 14)));
  EXPECT_EQ(Stored(), "[" + Record(Local(2026, 3, 13), "") + "," +
                          Record(Local(2026, 3, 14), "\"harm_yes\",\"feeling_calm\"") + "]");
}

// Save answers false, and the reason has to be asked of StorageService. The earlier record is
// compared in full to show that a refused write does not leave a half-changed list.
TEST_F(DailyTracksRepositoryTest, ASaveTheStoreRefusesIsReportedWithItsReason) {
  Store("[" + Record(Local(2026, 3, 14), "\"harm_yes\"") + "]");
  storage_->FailWrites(Platform::WriteFailure::NoSpace);
  DailyTrack day = repository.Get(Local(2026, 3, 14));
  day.SetNotes("not lost");
  EXPECT_FALSE(repository.Save(day));
  EXPECT_EQ(StorageService::LastWriteFailure(), Platform::WriteFailure::NoSpace);
  EXPECT_EQ(Stored(), "[" + Record(Local(2026, 3, 14), "\"harm_yes\"") + "]")
      << "what was stored stays";
}

// In the first list the 14th is newer but harm-free, so the later of the two harmed days, the 12th
// at 18:45, counts. In the second list no day is harmed, and 1 February wins by its date although
// it stands in the middle.
TEST_F(DailyTracksRepositoryTest, TheCounterStartsAtTheNewestHarmedDayElseAtTheOldestTrack) {
  Store("[" + Record(Local(2026, 3, 10, 7), "\"harm_no\"") + "," +
        Record(Local(2026, 3, 12, 18, 45), "\"harm_no\"") + "," +
        Record(Local(2026, 3, 14), "\"harm_yes\"") + "]");
  EXPECT_EQ(repository.GetLastFreeHarmTrack().GetDate(), Local(2026, 3, 12, 18, 45));

  Store("[" + Record(Local(2026, 3, 12), "\"harm_yes\"") + "," +
        Record(Local(2026, 2, 1, 9, 15), "") + "," + Record(Local(2026, 3, 14), "\"harm_yes\"") +
        "]");
  EXPECT_EQ(repository.GetLastFreeHarmTrack().GetDate(), Local(2026, 2, 1, 9, 15));
}

// Compares the list overload of Save with single saves from the same starting text, rather than
// with an expected text. 1 March appears twice among the tracks, at 10:30 and 12:00, so the
// overload must also apply tracks of one day in the order given.
TEST_F(DailyTracksRepositoryTest, SavingManyTracksAtOnceLeavesTheDocumentOfSavingThemOneByOne) {
  TestSupport::DailyTracksFixture::Options options;
  options.days = 40;
  options.newest = Local(2026, 3, 15, 10, 30);
  const std::string start = TestSupport::DailyTracksFixture::Generate(options);
  // Replaced days, a new day, a track on an equal second to a stored one, and one day twice.
  const std::vector<DailyTrack> saves = {DailyTrack(Local(2026, 3, 15, 11), {tags.No}),
                                         DailyTrack(Local(2026, 3, 1, 10, 30), {tags.Calm}),
                                         DailyTrack(Local(2026, 3, 16, 9), {tags.Sad}),
                                         DailyTrack(Local(2026, 3, 10, 10, 30)),
                                         DailyTrack(Local(2026, 3, 1, 12), {tags.Happy}),
                                         DailyTrack(Local(2026, 2, 20, 1))};

  Store(start);
  for (const DailyTrack& track : saves) repository.Save(track);
  const std::string oneByOne = Stored();

  // Puts the starting text back, so the second run does not build on the result of the first.
  Store(start);
  repository.Save(saves);
  EXPECT_EQ(Stored(), oneByOne);
}

// Winter time begins that night, so 00:30 UTC and 01:30 UTC both read 02:30 in Madrid. A save that
// rebuilt the second from the local date and time could land an hour early, so the stored second
// has to be carried through unchanged.
TEST_F(DailyTracksRepositoryTest, SavingAnotherDayKeepsEveryStoredSecondAsItWas) {
  // 02:30 happens twice on 2026-10-25 in Madrid; the second one must not become the first.
  const int64_t secondHalfPast2 = 1'792'891'800;  // 2026-10-25T01:30:00Z, 02:30 on winter time
  Store("[{\"date\":" + std::to_string(secondHalfPast2) +
        ",\"tags\":[\"harm_no\"],\"notes\":\"\",\"pledged\":false}]");
  repository.Save(DailyTrack(Local(2026, 10, 26, 9)));
  // Searching backwards from position 0 can match only at the start, so this checks that the text
  // begins with the old record.
  EXPECT_EQ(Stored().rfind("[{\"date\":" + std::to_string(secondHalfPast2) + ",", 0), 0u)
      << Stored();

  // Saving that very track keeps its second too, and keeps it one record.
  DailyTrack repeated = repository.Get(Local(2026, 10, 25, 12));
  repeated.SetNotes("the second 02:30");
  repository.Save(repeated);
  // Two records remain, the 25th and the 26th. A changed second would have left the old 02:30
  // beside a new one.
  EXPECT_EQ(repository.GetAll().size(), 2u);
  EXPECT_NE(Stored().find("{\"date\":" + std::to_string(secondHalfPast2) +
                          ",\"tags\":[\"harm_no\"],\"notes\":\"the second 02:30\""),
            std::string::npos)
      << Stored();
}

// Compares addresses to tell whether a reading was reused or parsed again. Writing own_learnings
// keeps it, while writing daily_tracks directly into the store, past StorageService, must still be
// noticed.
TEST_F(DailyTracksRepositoryTest, OneParsedReadingServesUntilItsKeyIsWrittenOrTheZoneChanges) {
  Store("[" + Record(Local(2026, 3, 14), "\"harm_yes\"", "first") + "]");
  const auto reading = StoredTracks::Read();
  EXPECT_EQ(StoredTracks::Read().get(), reading.get()) << "nothing changed: the same reading";
  storage_->SetString("own_learnings", "[]");
  EXPECT_EQ(StoredTracks::Read().get(), reading.get()) << "another key: the same reading";

  // A write by anyone, even straight into the store, is seen by the next read.
  storage_->SetString("daily_tracks",
                      "[" + Record(Local(2026, 3, 14), "\"harm_yes\"", "second") + "]");
  EXPECT_EQ(repository.Get(Local(2026, 3, 14)).GetNotes(), "second");

  // Each track handed out is still a new object.
  DailyTrack edited = repository.Get(Local(2026, 3, 14));
  // Changing a track that was handed out must not reach the shared reading, or an unsaved edit
  // would appear in the next Get.
  edited.SetNotes("not saved");
  EXPECT_EQ(repository.Get(Local(2026, 3, 14)).GetNotes(), "second");

  const auto before = StoredTracks::Read();
  // The stored text and the time of day stay the same and just the zone differs, so the new
  // reading comes from the zone alone.
  SetNow(Local(2026, 3, 15, 10, 30), "Asia/Tokyo");
  EXPECT_NE(StoredTracks::Read().get(), before.get()) << "days depend on the zone";
}

}  // namespace
}  // namespace Application::Core::Domain::Tracks
