/*
 * Checks how scheduled reminders become desktop notifications, both inside the open app and in a
 * separate reminder run. DesktopNotificationSender stores a reminder with a delay, and
 * ReminderWatch::ShowDue shows those whose time has come and returns how many it showed.
 * RemindCommand does the same over a data folder on disk and starts the app when a notification is
 * clicked. A virtual clock and a recording notifier keep the timing exact and the result visible.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/infra/RemindCommand.h"
#include "app/infra/ReminderWatch.h"
#include "app/infra/providers/DependencyProvider.h"
#include "libs/analytics/AnalyticsService.h"
#include "libs/analytics/testing/RecordingEventLogger.h"
#include "libs/notifications/DesktopNotificationSender.h"
#include "libs/storage/StorageService.h"
#include "platform/clock/ScopedClock.h"
#include "platform/clock/VirtualClock.h"
#include "platform/desktopbus/testing/RecordingDesktopNotifier.h"
#include "platform/preferences/DataFolderLock.h"
#include "platform/preferences/SqlitePreferencesStore.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/ScopedMemoryStorage.h"
#include "tests/support/TemporaryFolder.h"

namespace Application::Core::Infra {
namespace {

using Morvane::Notifications::DesktopNotificationSender;
using Morvane::Utils::TimeSpan;

// Start time in seconds, the unit ShowDue takes; the virtual clock counts in ticks, hence the
// multiplication where it is created.
constexpr std::int64_t kStart = 1'800'000'000;

class ReminderWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestSupport::ResetProcess();
    Providers::DependencyProvider::Set(std::make_shared<Morvane::Analytics::AnalyticsService>(
        std::vector<std::shared_ptr<Morvane::Analytics::EventLogger>>{events}, false));
    // The clock stands at kStart and the delay is one minute, so this reminder is due at kStart +
    // 60. The analytics recorder is registered before it is sent.
    sender.Send("poke", "A moment for you", "How was your day?", TimeSpan::FromMinutes(1),
                "How was your day?");
  }
  // Install keeps the notifier beyond the test, so it is taken out again here.
  void TearDown() override { ReminderWatch::Install(nullptr); }

  TestSupport::ScopedMemoryStorage storage;
  Platform::ScopedClock<Platform::VirtualClock> clock{kStart * Platform::Clock::kTicksPerSecond};
  DesktopNotificationSender sender;
  Platform::Testing::RecordingDesktopNotifier notifier;
  std::shared_ptr<Morvane::Analytics::Testing::RecordingEventLogger> events =
      std::make_shared<Morvane::Analytics::Testing::RecordingEventLogger>();
};

TEST_F(ReminderWatchTest, ADueReminderIsShownOnceWithItsBodyAsData) {
  // The limit is inclusive: 59 seconds after the start is too early and 60 is due. At 90 seconds
  // nothing is left, because showing the reminder used it up.
  EXPECT_EQ(ReminderWatch::ShowDue(notifier, kStart + 59), 0);
  EXPECT_EQ(ReminderWatch::ShowDue(notifier, kStart + 60), 1);
  EXPECT_EQ(ReminderWatch::ShowDue(notifier, kStart + 90), 0);
  ASSERT_EQ(notifier.shown.size(), 1u);
  EXPECT_EQ(notifier.shown[0].title, "A moment for you");
  EXPECT_EQ(notifier.shown[0].data, "How was your day?");
}

TEST_F(ReminderWatchTest, WithoutANotificationServiceTheReminderWaits) {
  notifier.available = false;
  EXPECT_EQ(ReminderWatch::ShowDue(notifier, kStart + 60), 0);
  // A reminder that could not be shown stays in the schedule, so it still appears a minute late,
  // once the service is available.
  EXPECT_EQ(DesktopNotificationSender::Schedule().size(), 1u);
  notifier.available = true;
  EXPECT_EQ(ReminderWatch::ShowDue(notifier, kStart + 120), 1);
}

TEST_F(ReminderWatchTest, AClickCountsTheOpeningWithTheBodyAsMessage) {
  auto shared = std::make_shared<Platform::Testing::RecordingDesktopNotifier>();
  // Installing is what connects a click on the notifier to analytics; the index passed to Click
  // refers to the order of showing.
  ReminderWatch::Install(shared);
  ReminderWatch::ShowDue(*shared, kStart + 60);
  shared->Click(0);
  EXPECT_EQ(events->TextsOf("notification", "message"),
            std::vector<std::string>{"How was your day?"});
}

TEST(RemindCommand, TakesItsOptionsAndLeavesTheRest) {
  bool remind = false;
  std::optional<double> wait;
  std::optional<std::string> opened;
  // Take picks out its own options with their values and returns the other arguments in their
  // original order.
  const std::vector<std::string> rest = RemindCommand::Take(
      {"--remind", "--data-dir", "d", "--remind-wait", "2.5", "--opened-from-reminder", "Hi"},
      remind, wait, opened);
  EXPECT_TRUE(remind);
  EXPECT_EQ(wait, 2.5);
  EXPECT_EQ(opened, "Hi");
  EXPECT_EQ(rest, (std::vector<std::string>{"--data-dir", "d"}));

  // wait still holds 2.5 from the first call; without this reset the check below could not tell
  // whether "soon" was taken.
  wait.reset();
  RemindCommand::Take({"--remind-wait", "soon"}, remind, wait, opened);
  EXPECT_FALSE(wait.has_value()) << "a wait that is no number is not taken";
}

// A reminder run over a real data folder: the due reminder once, a click that starts the app
// with it when none is open, and nothing at all while the app holds the folder.
TEST(RemindCommand, ShowsTheDueReminderOnceAndAClickStartsTheAppWithIt) {
  TestSupport::TemporaryFolder folder;
  Platform::ScopedClock<Platform::VirtualClock> clock{kStart * Platform::Clock::kTicksPerSecond};
  {
    // Use returns the store that was active before. It is put back at the end of the block, so the
    // test no longer uses the folder's store when Run works on the same folder.
    auto previous = Morvane::Storage::StorageService::Use(
        Platform::SqlitePreferencesStore::Open(folder.Path()));
    DesktopNotificationSender().Send("poke", "Title", "Body", TimeSpan::FromMinutes(1), "Body");
    Morvane::Storage::StorageService::Use(previous);
  }
  // The reminder was due 60 seconds after the start, so at 120 it is overdue for each of the runs
  // below.
  clock->AdvanceSeconds(120);
  auto notifier = std::make_shared<Platform::Testing::RecordingDesktopNotifier>();
  std::vector<std::vector<std::string>> started;
  RemindCommand::Environment environment;
  environment.notifier = notifier;
  // Answering false means that no running app took the click, which leaves startApp as the way to
  // open it.
  environment.passToRunningApp = [](const std::string&) { return false; };
  environment.startApp = [&](const std::vector<std::string>& arguments) {
    started.push_back(arguments);
    return true;
  };
  // Takes the place of real waiting: as soon as a notification has been shown, the first one is
  // clicked.
  environment.pause = [&] {
    if (!notifier->shown.empty()) notifier->Click(0);
  };
  const std::string dataDir = folder.Path().string();

  {
    // Holding the lock imitates an open app. The run must still return 0 but show nothing, and the
    // reminder must survive for the next run. The lock is released at the end of this block.
    const Platform::DataFolderLock openApp = Platform::DataFolderLock::Acquire(folder.Path());
    EXPECT_EQ(RemindCommand::Run(dataDir, 5, environment), 0);
    EXPECT_TRUE(notifier->shown.empty()) << "the open app shows its own";
  }
  EXPECT_EQ(RemindCommand::Run(dataDir, 5, environment), 0);
  ASSERT_EQ(notifier->shown.size(), 1u);
  // The new app gets the reminder's text and the same data folder. This is compared before the
  // third run, because pause clicks notification 0 whenever one has been shown.
  EXPECT_EQ(started, (std::vector<std::vector<std::string>>{
                         {"--opened-from-reminder", "Body", "--data-dir", dataDir}}));
  // Each run works from the folder, so the reminder must have been marked as done there and not
  // just in memory.
  EXPECT_EQ(RemindCommand::Run(dataDir, 5, environment), 0);
  EXPECT_EQ(notifier->shown.size(), 1u) << "never twice";
}

}  // namespace
}  // namespace Application::Core::Infra
