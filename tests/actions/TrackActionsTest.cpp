/*
 * Exercises the actions that save and read daily tracks, all on one repository and a clock set by
 * hand. Tracks go in through SaveDailyTrack or Pledge and come back as a run of days, a month, a
 * pledge or a harm time. Days without a saved track are filled in by the reading actions, so the
 * lists have no gaps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/actions/GetDailyTrack.h"
#include "app/actions/GetHarmTime.h"
#include "app/actions/GetLastTracks.h"
#include "app/actions/GetMonthTracks.h"
#include "app/actions/HasPledged.h"
#include "app/actions/Pledge.h"
#include "app/actions/SaveDailyTrack.h"
#include "app/domain/tags/Tags.h"
#include "tests/tracks/TrackFixture.h"

namespace Application::Core::Actions {
namespace {

using Domain::Tracks::DailyTrack;

class TrackActionsTest : public TestSupport::TrackFixture {
 protected:
  // The odd minutes and seconds make it visible when a filled-in day takes over the current time
  // of day.
  void SetUp() override { SetNow(Local(2026, 3, 15, 10, 30, 15)); }

  std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository =
      std::make_shared<Domain::Tracks::DailyTracksRepository>();
  const Domain::Tags::Tags& tags = Domain::Tags::Tags::Get();
};

TEST_F(TrackActionsTest, LastTracksRunFromTheOldestDayToTodayAtTheCurrentTimeOfDay) {
  // Seven days ending on the 15th start on the 9th, so the 12th is at index 3. It is left out of
  // the loop because a saved track keeps its own time, 08:00.
  SaveDailyTrack(repository).Execute(DailyTrack(Local(2026, 3, 12, 8), {tags.Sad}));
  const std::vector<DailyTrack> week = GetLastTracks(repository).Execute(7);
  ASSERT_EQ(week.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    if (i == 3) continue;
    EXPECT_EQ(week[static_cast<size_t>(i)].GetDate(), Local(2026, 3, 9 + i, 10, 30, 15)) << i;
  }
  EXPECT_TRUE(week[3].HasTag("feeling_sad"));
  EXPECT_EQ(week[3].GetDate(), Local(2026, 3, 12, 8));
  EXPECT_TRUE(week.back().IsToday());

  // A count of zero or less gives an empty list, not an error.
  EXPECT_TRUE(GetLastTracks(repository).Execute(0).empty());
  EXPECT_TRUE(GetLastTracks(repository).Execute(-3).empty());
}

TEST_F(TrackActionsTest, DaysBackKeepTheWallClockAcrossADaylightSavingChange) {
  SetNow(Local(2026, 3, 30, 2, 30));  // Madrid moved to summer time on the 29th at 02:00
  const std::vector<DailyTrack> days = GetLastTracks(repository).Execute(3);
  // Going back is a step on the calendar, not a number of hours: 48 real hours before 30 March
  // 02:30 would be 28 March 01:30, because the night of the change is an hour short.
  EXPECT_EQ(days[0].GetDate(), Local(2026, 3, 28, 2, 30));
  EXPECT_EQ(days[1].GetDate(), Local(2026, 3, 29, 2, 30)) << "a wall time the change skipped";
  EXPECT_EQ(days[2].GetDate(), Local(2026, 3, 30, 2, 30));
}

TEST_F(TrackActionsTest, AMonthHasOneTrackPerDayAtMidnight) {
  struct Case {
    DateTime date;
    // Serves both as the expected count and as the date of the last day. February is tried with
    // and without a leap day, and the last minute of December must not slip into January.
    size_t days;
  } cases[] = {{Local(2024, 2, 17, 15), 29},
               {Local(2023, 2, 1), 28},
               {Local(2026, 12, 31, 23, 59), 31},
               {Local(2026, 4, 30), 30}};
  for (const Case& c : cases) {
    const std::vector<DailyTrack> month = GetMonthTracks(repository).Execute(c.date);
    ASSERT_EQ(month.size(), c.days) << c.date;
    EXPECT_EQ(month.front().GetDate(), Local(c.date.Year(), c.date.Month(), 1));
    EXPECT_EQ(month.back().GetDate(),
              Local(c.date.Year(), c.date.Month(), static_cast<int>(c.days)));
  }

  // Two tracks one minute apart on either side of the month's end: index 30 is 31 March and must
  // show the first, not April's.
  SaveDailyTrack(repository).Execute(DailyTrack(Local(2026, 3, 31, 23, 59), {tags.Calm}));
  SaveDailyTrack(repository).Execute(DailyTrack(Local(2026, 4, 1, 0, 0), {tags.Sad}));
  const std::vector<DailyTrack> march = GetMonthTracks(repository).Execute(Local(2026, 3, 1));
  EXPECT_TRUE(march[30].HasTag("feeling_calm"));
  EXPECT_TRUE(march[14].IsToday()) << "the first track, stored on the first read";
}

TEST_F(TrackActionsTest, ThePledgeBelongsToTodayAndStoresATrackThatIsNotACheckIn) {
  EXPECT_FALSE(HasPledged(repository).Execute());
  Pledge(repository).Execute();
  EXPECT_TRUE(HasPledged(repository).Execute());
  // The pledge is kept in today's track, yet that track does not count as completed, so pledging
  // does not replace the check-in.
  const DailyTrack today = GetDailyTrack(repository).Execute(DateTime::Now());
  EXPECT_TRUE(today.HasPledged());
  EXPECT_FALSE(today.IsCompleted());

  SetNow(Local(2026, 3, 16, 0, 0, 1));
  EXPECT_FALSE(HasPledged(repository).Execute()) << "a new day starts unpledged";
}

TEST_F(TrackActionsTest, HarmTimeIsTheFirstTracksMomentUntilADayIsMarkedHarmed) {
  // Nothing has been saved yet, so the answer is the moment on the clock. The clock is moved only
  // after this read.
  EXPECT_EQ(GetHarmTime(repository).Execute(), Local(2026, 3, 15, 10, 30, 15));
  SetNow(Local(2026, 3, 20, 9));
  SaveDailyTrack(repository).Execute(DailyTrack(Local(2026, 3, 18, 21, 5), {tags.No}));
  SaveDailyTrack(repository).Execute(DailyTrack(Local(2026, 3, 19, 12), {tags.Yes}));
  // The 18th wins over the later 19th: tags.No is the tag that marks a day as harmed, and tags.Yes
  // leaves the harm time alone.
  EXPECT_EQ(GetHarmTime(repository).Execute(), Local(2026, 3, 18, 21, 5));
}

}  // namespace
}  // namespace Application::Core::Actions
