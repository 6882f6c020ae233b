#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/infra/ReminderWatch.h"
#include "app/infra/providers/DependencyProvider.h"
#include "libs/analytics/AnalyticsService.h"
#include "libs/analytics/testing/RecordingEventLogger.h"
#include "libs/notifications/DesktopNotificationSender.h"
#include "platform/clock/ScopedClock.h"
#include "platform/clock/VirtualClock.h"
#include "platform/desktopbus/testing/RecordingDesktopNotifier.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Application::Core::Infra {
namespace {

using Morvane::Notifications::DesktopNotificationSender;
using Morvane::Utils::TimeSpan;

constexpr std::int64_t kStart = 1'800'000'000;

class ReminderWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestSupport::ResetProcess();
    Providers::DependencyProvider::Set(std::make_shared<Morvane::Analytics::AnalyticsService>(
        std::vector<std::shared_ptr<Morvane::Analytics::EventLogger>>{events}, false));
    sender.Send("poke", "A moment for you", "How was your day?", TimeSpan::FromMinutes(1),
                "How was your day?");
  }
  void TearDown() override { ReminderWatch::Install(nullptr); }

  TestSupport::ScopedMemoryStorage storage;
  Platform::ScopedClock<Platform::VirtualClock> clock{kStart * Platform::Clock::kTicksPerSecond};
  DesktopNotificationSender sender;
  Platform::Testing::RecordingDesktopNotifier notifier;
  std::shared_ptr<Morvane::Analytics::Testing::RecordingEventLogger> events =
      std::make_shared<Morvane::Analytics::Testing::RecordingEventLogger>();
};

TEST_F(ReminderWatchTest, ADueReminderIsShownOnceWithItsBodyAsData) {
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
  EXPECT_EQ(DesktopNotificationSender::Schedule().size(), 1u);
  notifier.available = true;
  EXPECT_EQ(ReminderWatch::ShowDue(notifier, kStart + 120), 1);
}

TEST_F(ReminderWatchTest, AClickCountsTheOpeningWithTheBodyAsMessage) {
  auto shared = std::make_shared<Platform::Testing::RecordingDesktopNotifier>();
  ReminderWatch::Install(shared);
  ReminderWatch::ShowDue(*shared, kStart + 60);
  shared->Click(0);
  EXPECT_EQ(events->TextsOf("notification", "message"),
            std::vector<std::string>{"How was your day?"});
}

}  // namespace
}  // namespace Application::Core::Infra
