/*
 * Covers the rules of one day's track: tag limits, difficulty, status, the border between days,
 * and what counts as completed. The tracks are built in memory and nothing is saved. Status and
 * day tests depend on the current time, so they set the fixture's clock first and compare against
 * local dates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/domain/tags/Tags.h"
#include "app/domain/tracks/DailyTrack.h"
#include "tests/tracks/TrackFixture.h"

namespace Application::Core::Domain::Tracks {
namespace {

using Tags::TagPtr;

std::vector<std::string> Ids(const std::vector<TagPtr>& tags) {
  std::vector<std::string> ids;
  for (const TagPtr& tag : tags) ids.push_back(tag->GetId());
  return ids;
}

// The field tags gives short access to the shared built-in tag objects; the namespace it comes
// from is spelled Tags.
class DailyTrackTest : public TestSupport::TrackFixture {
 protected:
  const Tags::Tags& tags = Tags::Tags::Get();
};

TEST_F(DailyTrackTest, SelectingOverTheLimitClearsTheWholeCategoryFirst) {
  DailyTrack track(Local(2026, 3, 15));
  const auto& all = tags.All();
  // The count of 20 asserted below holds only if the first 20 table entries are all feelings, so
  // reordering the table can break this test.
  for (int i = 0; i < 20; ++i) track.SelectTag(all[static_cast<size_t>(i)], 20);  // 20 feelings
  track.SelectTag(tags.Work, 20);
  ASSERT_EQ(track.GetTags("feeling").size(), 20u);

  // The feelings stand at 20 of 20, so adding Calm empties the category first and leaves Calm
  // alone. Work, selected before it, then comes first in the full list.
  track.SelectTag(tags.Calm, 20);
  EXPECT_EQ(Ids(track.GetTags("feeling")), std::vector<std::string>{"feeling_calm"});
  EXPECT_EQ(Ids(track.GetTags()), (std::vector<std::string>{"concern_work", "feeling_calm"}))
      << "other categories and their order stay";
}

// Yes is replaced by No and Easy by Hard. Each newcomer goes to the end, which gives No and then
// Hard.
TEST_F(DailyTrackTest, ALimitOfOneReplacesTheCategorysTag) {
  DailyTrack track(Local(2026, 3, 15));
  track.SelectTag(tags.Yes, 1);
  track.SelectTag(tags.Easy, 1);
  track.SelectTag(tags.No, 1);
  track.SelectTag(tags.Hard, 1);
  EXPECT_EQ(Ids(track.GetTags()), (std::vector<std::string>{"harm_no", "difficulty_hard"}));
  track.UnSelectTag(tags.No);
  EXPECT_FALSE(track.HasTag("harm_no"));
}

// Results run from 0 to 4, and a day without a difficulty tag gives 0 just as Easy does. Calm is
// skipped as another category, and Impossible followed by Easy gives 4 because the first
// difficulty tag decides.
TEST_F(DailyTrackTest, DifficultyIsJudgedOnTheFirstDifficultyTag) {
  struct Case {
    std::vector<TagPtr> tags;
    int expected;
  } cases[] = {
      {{}, 0},
      {{tags.Easy}, 0},
      {{tags.NotBad}, 1},
      {{tags.Calm, tags.Medium}, 2},
      {{tags.Hard}, 3},
      {{tags.Impossible, tags.Easy}, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DailyTrack(Local(2026, 3, 15), c.tags).GetDifficulty(), c.expected)
        << Ids(c.tags).size();
  }
}

// The ids read the other way round from what one may expect: tags.No, stored as harm_no, marks a
// harmed day, and tags.Yes marks a harm-free one. An answer outranks the date, so Yes on 20 March
// is NoHarmed and not Future. Without an answer a past day also counts as NoHarmed.
TEST_F(DailyTrackTest, StatusFollowsTheHarmAnswerThenTheCalendarDay) {
  SetNow(Local(2026, 3, 15, 23, 30));
  struct Case {
    const char* name;
    DateTime date;
    std::vector<TagPtr> tags;
    DailyTrackStatus expected;
  } cases[] = {
      {"past day without an answer", Local(2026, 3, 14, 12), {}, DailyTrackStatus::NoHarmed},
      {"today without an answer", Local(2026, 3, 15, 0, 0), {}, DailyTrackStatus::Today},
      {"tomorrow just after midnight", Local(2026, 3, 16, 0, 10), {}, DailyTrackStatus::Future},
      {"a harmed day", Local(2026, 3, 14), {tags.No}, DailyTrackStatus::Harmed},
      {"harmed today", Local(2026, 3, 15), {tags.No}, DailyTrackStatus::Harmed},
      {"harm-free wins over harmed",
       Local(2026, 3, 14),
       {tags.No, tags.Yes},
       DailyTrackStatus::NoHarmed},
      {"harm-free in the future", Local(2026, 3, 20), {tags.Yes}, DailyTrackStatus::NoHarmed},
  };
  // Only the calendar day matters: at 23:30 on the 15th, a track dated 00:00 that day is still
  // Today, and one dated 40 minutes ahead is already Future.
  for (const Case& c : cases)
    EXPECT_EQ(DailyTrack(c.date, c.tags).GetStatus(), c.expected) << c.name;
}

// The same two constant tracks change their answers once the clock moves, so IsToday has to ask
// the clock on each call and must not keep a result from construction.
TEST_F(DailyTrackTest, TodayEndsAtLocalMidnight) {
  SetNow(Local(2026, 3, 15, 23, 59, 59));
  const DailyTrack lateTonight(Local(2026, 3, 15, 23, 30));
  const DailyTrack afterMidnight(Local(2026, 3, 16, 0, 10));
  EXPECT_TRUE(lateTonight.IsToday());
  EXPECT_TRUE(lateTonight.HasPassed());
  EXPECT_FALSE(afterMidnight.IsToday());
  EXPECT_FALSE(afterMidnight.HasPassed());

  clock_->AdvanceSeconds(2);  // 00:00:01 on the 16th
  EXPECT_FALSE(lateTonight.IsToday());
  EXPECT_TRUE(afterMidnight.IsToday());
}

// The first track has its pledge set but neither tags nor notes, and it still counts as not
// completed.
TEST_F(DailyTrackTest, CompletedMeansATagOrANoteButNotThePledgeAlone) {
  EXPECT_FALSE(DailyTrack(Local(2026, 3, 15), {}, "", true).IsCompleted());
  EXPECT_TRUE(DailyTrack(Local(2026, 3, 15), {}, "a walk").IsCompleted());
  EXPECT_TRUE(DailyTrack(Local(2026, 3, 15), {tags.Calm}).IsCompleted());
}

}  // namespace
}  // namespace Application::Core::Domain::Tracks
