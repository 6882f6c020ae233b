/*
 * Covers the check that gathers time spent in activities and decides when to ask a question, and
 * the repository that keeps the answers. UrgeCheck is told when activities are shown and hidden,
 * and TakeQuestion both tests the conditions and, if they hold, starts a new count. Times are
 * passed in as seconds; the on/off switch and the answers live in StorageService, on a memory
 * storage made for each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/domain/activities/UrgeCheck.h"
#include "app/domain/activities/UrgeChecksRepository.h"
#include "libs/storage/StorageService.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Application::Core::Domain::Activities {
namespace {

using Morvane::Storage::StorageService;

class UrgeCheckTest : public ::testing::Test {
 protected:
  // Declared before the check, so the memory storage is in place when the check is built and is
  // removed after it.
  TestSupport::ScopedMemoryStorage storage_;
  UrgeCheck check_;
};

TEST_F(UrgeCheckTest, AsksOnceAMinuteInActivitiesHasGatheredAndThenRestsTenMinutes) {
  check_.ActivityShown("Breath", 0);
  EXPECT_FALSE(check_.TakeQuestion(59.9)) << "not yet a minute";
  check_.ActivityHidden(30);
  check_.ActivityShown("Memory", 100);
  check_.ActivityHidden(130);
  // 0 to 30 and 100 to 130 make 60; the gaps between and after them add nothing.
  EXPECT_EQ(check_.GatheredSeconds(200), 60);
  EXPECT_EQ(check_.LastActivity(), "Memory");
  EXPECT_TRUE(check_.TakeQuestion(200));
  EXPECT_EQ(check_.GatheredSeconds(200), 0) << "asking starts the count again";

  check_.ActivityShown("Draw", 210);
  check_.ActivityHidden(400);
  // The 190 seconds from 210 to 400 are more than enough, so only the rest holds the question
  // back. Refused calls neither extend the rest nor lose the time: 200 + 600 = 800 succeeds.
  EXPECT_FALSE(check_.TakeQuestion(400)) << "within ten minutes of the last question";
  EXPECT_FALSE(check_.TakeQuestion(799));
  EXPECT_TRUE(check_.TakeQuestion(800));
}

TEST_F(UrgeCheckTest, TimeOnTheActivitiesListDoesNotCountAndTheSwitchTurnsItOff) {
  check_.ActivityShown("Breath", 0);
  check_.ActivityHidden(40);
  EXPECT_FALSE(check_.TakeQuestion(500)) << "the 460 seconds outside activities do not count";
  check_.ActivityShown("Breath", 500);
  check_.ActivityShown("Puzzle", 510);  // a new activity without the old one hidden counts once
  check_.ActivityHidden(520);
  // 40 from the first visit, 10 for Breath until Puzzle replaces it, and 10 for Puzzle.
  EXPECT_EQ(check_.GatheredSeconds(520), 60);

  StorageService::SaveBool(UrgeCheck::kEnabledKey, false);
  // Being switched off does not use up the gathered minute: the same moment succeeds once the
  // switch is back on.
  EXPECT_FALSE(check_.TakeQuestion(520));
  StorageService::SaveBool(UrgeCheck::kEnabledKey, true);
  EXPECT_TRUE(check_.TakeQuestion(520));
}

TEST(UrgeChecksRepository, KeepsTheNewestThousandAnswersAsCompactJson) {
  TestSupport::ScopedMemoryStorage storage;
  UrgeChecksRepository repository;
  repository.Add({1767225600, "yes", "Breath"});
  EXPECT_EQ(StorageService::GetString("urge_checks"),
            R"([{"date":1767225600,"answer":"yes","activity":"Breath"}])");

  // With the answer added above this makes 1001, one over the limit. The last has i = 1000, which
  // is even, hence "no" and a date 1000 seconds after the first.
  for (int i = 1; i <= 1000; ++i)
    repository.Add({1767225600 + i, i % 2 ? "little" : "no", "Memory"});
  auto all = repository.GetAll();
  ASSERT_EQ(all.size(), 1000u);
  EXPECT_EQ(all.front().date, 1767225601) << "the oldest went first";
  EXPECT_EQ(all.back(), (UrgeCheckEntry{1767226600, "no", "Memory"}));
}

TEST(UrgeChecksRepository, AnUnreadableDocumentIsKeptAsideAndTheListStartsAgain) {
  TestSupport::ScopedMemoryStorage storage;
  StorageService::SaveString("urge_checks", "[{\"date\":");
  UrgeChecksRepository repository;
  EXPECT_TRUE(repository.GetAll().empty());
  repository.Add({5, "yes", "Draw"});
  EXPECT_EQ(repository.GetAll().size(), 1u);
  // The broken text moves to a key of its own, so adding a new answer does not overwrite it.
  EXPECT_EQ(StorageService::GetString("urge_checks.unreadable"), "[{\"date\":");
}

}  // namespace
}  // namespace Application::Core::Domain::Activities
