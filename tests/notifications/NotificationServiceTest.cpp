/*
 * Tests the service that passes notifications to the installed sender and remembers each returned
 * id with its channel in storage. Clearing a channel reads that list, cancels the matching ids
 * through the sender and stores the rest. Most tests use a recording sender and look at its calls,
 * while one installs the desktop sender to count writes. The installed sender is static state, so
 * the fixture sets it before each test and removes it afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "libs/notifications/DesktopNotificationSender.h"
#include "libs/notifications/NotificationService.h"
#include "libs/notifications/NotificationsRepository.h"
#include "libs/notifications/testing/RecordingNotificationSender.h"
#include "libs/storage/StorageService.h"
#include "platform/clock/ScopedClock.h"
#include "platform/clock/VirtualClock.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Morvane::Notifications {
namespace {

using Storage::StorageService;
using Utils::TimeSpan;

class NotificationServiceTest : public ::testing::Test {
 protected:
  void SetUp() override { NotificationService::Use(sender); }
  void TearDown() override { NotificationService::Use(nullptr); }

  TestSupport::ScopedMemoryStorage storage;
  std::shared_ptr<Testing::RecordingNotificationSender> sender =
      std::make_shared<Testing::RecordingNotificationSender>();
};

TEST_F(NotificationServiceTest, ASentNotificationIsRememberedWithItsChannelAndAMissingDataIsEmpty) {
  NotificationService::Send("poke", "Title", "Body", TimeSpan::FromMinutes(1), std::string("d"));
  NotificationService::Send("news", "Title", "Body", TimeSpan::FromMinutes(2));
  ASSERT_EQ(sender->sent.size(), 2u);
  EXPECT_EQ(sender->sent[0].data, "d");
  EXPECT_EQ(sender->sent[1].data, "");
  // Pins the stored text itself, including the order of the fields and ids written as strings,
  // since lists already stored have to stay readable.
  EXPECT_EQ(StorageService::GetString("notifications"),
            R"([{"id":"1","channel":"poke"},{"id":"2","channel":"news"}])");
  EXPECT_EQ(NotificationsRepository::GetAll("poke"), (std::vector{Notification("1", "poke")}));
}

TEST_F(NotificationServiceTest, NothingScheduledIsNothingRemembered) {
  sender->refuse = true;
  NotificationService::Send("poke", "Title", "Body", TimeSpan::FromMinutes(1));
  // A refused notification does not even create the key, so no empty list is left behind.
  EXPECT_FALSE(StorageService::Has("notifications"));
}

// Ids 4 and 6 belong to "poke" and are cancelled in list order, both as scheduled and as
// displayed, because the list does not say whether a notification has already appeared. Id 5
// stays.
TEST_F(NotificationServiceTest, ClearingAChannelCancelsAndForgetsOnlyItsNotificationsInOrder) {
  StorageService::SaveString("notifications", R"([{"id":"4","channel":"poke"},)"
                                              R"({"id":"5","channel":"news"},)"
                                              R"({"id":"6","channel":"poke"}])");
  NotificationService::ClearChannel("poke");
  EXPECT_EQ(sender->cancelledScheduled, (std::vector<std::string>{"4", "6"}));
  EXPECT_EQ(sender->cancelledDisplayed, (std::vector<std::string>{"4", "6"}));
  EXPECT_EQ(NotificationsRepository::GetAll(), (std::vector{Notification("5", "news")}));
}

TEST_F(NotificationServiceTest, AnUnreadableListIsKeptAsideAndCancelsNothing) {
  // Three ways to be unreadable: text that is not JSON, an id that is a number instead of a
  // string, and an object where the list should be.
  for (const char* garbage : {"{not json", R"([{"id":4}])", R"({"id":"4"})"}) {
    StorageService::SaveString("notifications", garbage);
    NotificationService::ClearChannel("poke");
    EXPECT_TRUE(sender->cancelledScheduled.empty()) << garbage;
    EXPECT_EQ(StorageService::GetString("notifications.unreadable"), garbage);
    // Removes the copy, so the next round has to produce its own and cannot pass on the old one.
    StorageService::Delete("notifications.unreadable");
  }
  // The unreadable list does not block later sends: a new list starts with this one entry.
  NotificationService::Send("poke", "Title", "Body", TimeSpan::FromMinutes(1));
  EXPECT_EQ(NotificationsRepository::GetAll().size(), 1u);
}

TEST_F(NotificationServiceTest, AHundredThousandEntriesAreClearedWithOneWrite) {
  std::string document = "[";
  for (int i = 0; i < 100'000; ++i)
    document += (i ? "," : "") + std::string(R"({"id":")") + std::to_string(i) +
                R"(","channel":")" + (i % 2 ? "poke" : "news") + "\"}";
  StorageService::SaveString("notifications", document + "]");
  const int flushes = storage->FlushCount();
  NotificationService::ClearChannel("poke");
  EXPECT_EQ(storage->FlushCount(), flushes + 1);
  EXPECT_EQ(sender->cancelledScheduled.size(), 50'000u);
  EXPECT_EQ(NotificationsRepository::GetAll().size(), 50'000u);
}

// Performs the same two rebuilds twice, first with single changes and then with the second rebuild
// inside a run, and compares what is stored. The results may differ only in the number of writes.
TEST_F(NotificationServiceTest, ARunOfChangesIsWrittenOnceAndLeavesWhatSingleChangesWould) {
  // Every rebuild counts its days from the same moment, so the lists compare whole.
  Platform::ScopedClock<Platform::VirtualClock> clock(
      1'800'000'000LL * Platform::Clock::kTicksPerSecond, "Europe/Madrid");
  const auto rebuild = [] {
    NotificationService::ClearChannel("poke");
    for (int day = 1; day <= 31; ++day)
      NotificationService::Send("poke", "Title", "Body", TimeSpan::FromDays(day), "Body");
  };
  // The desktop sender keeps its own schedule and last id in the same storage, so its writes are
  // counted too.
  NotificationService::Use(std::make_shared<DesktopNotificationSender>());
  rebuild();
  // The first rebuild uses ids 1 to 31 and the second 32 to 62, so the list saved for comparison
  // holds the later ones.
  rebuild();
  const std::string list = StorageService::GetString("notifications");
  const auto schedule = DesktopNotificationSender::Schedule();

  StorageService::Delete("notifications");
  StorageService::Delete(DesktopNotificationSender::kScheduleKey);
  // The counter has to go back as well. Otherwise the next rebuild would start at 63 and the lists
  // could not be equal.
  StorageService::Delete(DesktopNotificationSender::kLastIdKey);
  rebuild();
  const std::uint64_t writes = storage->WriteCount();
  {
    // Changes are held back for as long as this object lives and written when the block ends. It
    // needs a name: an unnamed temporary would be destroyed at once and end the run before the
    // rebuild.
    const NotificationService::Changes changes;
    rebuild();
    EXPECT_EQ(storage->WriteCount(), writes) << "nothing is written before the run ends";
  }
  // Without the run, the 31 sends alone would write many times. Here each of the three stored
  // values is written once.
  EXPECT_EQ(storage->WriteCount(), writes + 3) << "the last id, the schedule and the list";
  EXPECT_EQ(StorageService::GetString("notifications"), list);
  EXPECT_EQ(DesktopNotificationSender::Schedule(), schedule);
}

TEST_F(NotificationServiceTest, TheBadgeAndTheOpeningDataComeFromTheSender) {
  NotificationService::ClearBadge();
  EXPECT_EQ(sender->badgeClears, 1);
  EXPECT_EQ(NotificationService::GetData(), std::nullopt);
  sender->data = "How was your day?";
  EXPECT_EQ(NotificationService::GetData(), "How was your day?");
}

}  // namespace
}  // namespace Morvane::Notifications
