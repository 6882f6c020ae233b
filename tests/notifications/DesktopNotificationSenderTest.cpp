/*
 * Checks the sender that keeps its reminders in storage until they are due. SendIn adds a
 * reminder, Ids and Schedule read the stored list back, and TakeDue removes what is due and
 * returns one reminder for each channel. Each test has its own memory storage and a clock set to
 * kStart, so fire times are exact. TakeDue receives the moment as an argument, so the tests move
 * through time without touching the clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/notifications/DesktopNotificationSender.h"
#include "libs/storage/StorageService.h"
#include "platform/clock/ScopedClock.h"
#include "platform/clock/VirtualClock.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Morvane::Notifications {
namespace {

using Storage::StorageService;
using Utils::TimeSpan;

// These are seconds, the unit of fireAt and TakeDue. The clock counts in ticks, so the fixture
// multiplies by kTicksPerSecond.
constexpr std::int64_t kStart = 1'800'000'000;
constexpr std::int64_t kDay = 86'400;

class DesktopNotificationSenderTest : public ::testing::Test {
 protected:
  // The delay is part of the text, so a test can recognise a reminder by it, and two calls with
  // the same delay and channel give the same reminder.
  std::string SendIn(std::int64_t seconds, const std::string& channel = "poke") {
    return sender.Send(channel, "Title", "Body " + std::to_string(seconds),
                       TimeSpan::FromSeconds(seconds), "Body " + std::to_string(seconds));
  }
  static std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    for (const DesktopReminder& reminder : DesktopNotificationSender::Schedule())
      ids.push_back(reminder.id);
    return ids;
  }

  // Declared first, so the memory storage is in place before the sender is built and outlives it.
  TestSupport::ScopedMemoryStorage storage;
  Platform::ScopedClock<Platform::VirtualClock> clock{kStart * Platform::Clock::kTicksPerSecond};
  DesktopNotificationSender sender;
};

TEST_F(DesktopNotificationSenderTest, KeepsTheScheduleInTheStoreWithIncreasingIds) {
  EXPECT_EQ(SendIn(60), "1");
  EXPECT_EQ(SendIn(kDay), "2");
  sender.CancelScheduled("1");
  // Cancelling "1" does not free its number: the next id is "3", so an old id can never point to a
  // newer reminder.
  EXPECT_EQ(SendIn(2 * kDay), "3");
  EXPECT_EQ(Ids(), (std::vector<std::string>{"2", "3"}));
  const DesktopReminder reminder = DesktopNotificationSender::Schedule()[0];
  EXPECT_EQ(reminder.fireAt, kStart + kDay);
  EXPECT_EQ(reminder.data, reminder.text);
  EXPECT_EQ(DesktopNotificationSender::NextDue(), kStart + kDay);
}

// The repeat replaces the earlier entry instead of being dropped: id 1 is gone and id 2 stays. The
// same text on another channel is a reminder of its own, with id 3.
TEST_F(DesktopNotificationSenderTest, TheSameReminderAtTheSameSecondIsKeptOnce) {
  SendIn(60);
  SendIn(60);
  SendIn(60, "news");
  EXPECT_EQ(Ids(), (std::vector<std::string>{"2", "3"}));
}

TEST_F(DesktopNotificationSenderTest, DueRemindersAreTakenOutOnceAndTheLatestOfAChannelIsShown) {
  SendIn(60);
  SendIn(120);
  SendIn(90, "news");
  SendIn(kDay);
  EXPECT_TRUE(DesktopNotificationSender::TakeDue(kStart + 59).empty());

  // Three reminders are due here, after 60, 90 and 120 seconds. Channel "poke" shows only its
  // latest, "Body 120", yet the one at 60 seconds is removed as well, which leaves just id 4.
  const std::vector<DesktopReminder> due = DesktopNotificationSender::TakeDue(kStart + 200);
  ASSERT_EQ(due.size(), 2u);
  EXPECT_EQ(due[0].text, "Body 120");
  EXPECT_EQ(due[1].channel, "news");
  EXPECT_TRUE(DesktopNotificationSender::TakeDue(kStart + 200).empty()) << "never shown twice";
  EXPECT_EQ(Ids(), std::vector<std::string>{"4"});
}

TEST_F(DesktopNotificationSenderTest, AClockMovedBackADayShowsNothingAgainAndForwardShowsOne) {
  for (int day = 0; day < 3; ++day) SendIn(day * kDay + 60);
  ASSERT_EQ(DesktopNotificationSender::TakeDue(kStart + 60).size(), 1u);
  // The first reminder was removed when it was taken, so an earlier clock finds nothing to repeat.
  EXPECT_TRUE(DesktopNotificationSender::TakeDue(kStart + 60 - kDay).empty());
  const std::vector<DesktopReminder> due =
      DesktopNotificationSender::TakeDue(kStart + 2 * kDay + 60);
  ASSERT_EQ(due.size(), 1u) << "two days at once are one reminder";
  EXPECT_EQ(due[0].fireAt, kStart + 2 * kDay + 60);
  EXPECT_TRUE(Ids().empty());
}

// Reminders are handed out only once their removal is stored. Otherwise the same reminder would
// still be in the list at the next call and be shown again.
TEST_F(DesktopNotificationSenderTest, DueRemindersWaitWhenTheScheduleCannotBeWritten) {
  SendIn(60);
  storage->FailWrites(Platform::WriteFailure::NoSpace);
  EXPECT_TRUE(DesktopNotificationSender::TakeDue(kStart + 60).empty());
  storage->FailWrites(Platform::WriteFailure::None);
  EXPECT_EQ(DesktopNotificationSender::TakeDue(kStart + 60).size(), 1u);
}

TEST_F(DesktopNotificationSenderTest, AnUnreadableScheduleIsKeptAsideAndANewOneStarts) {
  // The array is cut short and the last id is not a number, so neither value can be used. The next
  // id starts again from 1.
  StorageService::SaveString(DesktopNotificationSender::kScheduleKey, "[{\"id\":1}");
  StorageService::SaveString(DesktopNotificationSender::kLastIdKey, "many");
  EXPECT_TRUE(DesktopNotificationSender::TakeDue(kStart + kDay).empty());
  EXPECT_EQ(SendIn(60), "1");
  EXPECT_EQ(StorageService::GetString("desktop_reminders.unreadable"), "[{\"id\":1}");
}

TEST_F(DesktopNotificationSenderTest, AHundredThousandWaitingRemindersAreTakenInOnePass) {
  std::string document = "[";
  // Fire times run backwards from kStart, so all the reminders are due and, sharing one channel,
  // give a single result.
  for (int i = 0; i < 100'000; ++i)
    document += (i ? "," : "") + std::string(R"({"id":")") + std::to_string(i) +
                R"(","channel":"poke","title":"T","text":"B","data":"B","fire_at":)" +
                std::to_string(kStart - i) + "}";
  StorageService::SaveString(DesktopNotificationSender::kScheduleKey, document + "]");
  // Read after the document is saved, so the difference covers TakeDue alone: one flush, not one
  // for each reminder.
  const int flushes = storage->FlushCount();
  EXPECT_EQ(DesktopNotificationSender::TakeDue(kStart).size(), 1u);
  EXPECT_EQ(storage->FlushCount(), flushes + 1);
  EXPECT_TRUE(DesktopNotificationSender::Schedule().empty());
}

}  // namespace
}  // namespace Morvane::Notifications
