/*
 * Runs AndroidNotificationSender against a fake platform that records channels, scheduled
 * notifications and cancellations. The tests cover which devices are left out, what a scheduled
 * notification contains and how text ids become the platform's numbers. Test and sender share the
 * fake, so a test can set up the device first and read the recorded calls afterwards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "libs/notifications/AndroidNotificationSender.h"
#include "libs/notifications/testing/FakeAndroidNotificationPlatform.h"
#include "platform/clock/ScopedClock.h"
#include "platform/clock/VirtualClock.h"

namespace Morvane::Notifications {
namespace {

using Utils::TimeSpan;

struct Device {
  const char* model;
  const char* system;
  bool schedules;
};

// A device is left out only if both conditions hold: the maker, in upper or lower case, and the
// system version. A Huawei on Android 9 and a Pixel on 8.1 each meet one of them and still
// schedule.
TEST(AndroidNotificationSender, LeavesOutOnlyHuaweiDevicesOnSystemEightZeroOrEightOne) {
  const Device devices[] = {
      {"HUAWEI P20", "Android OS 8.1.0 / API-27", false},
      {"huawei mate 10", "Android OS 8.0.0 / API-26", false},
      {"Huawei P30", "Android OS 9 / API-28", true},
      {"Pixel 2", "Android OS 8.1.0 / API-27", true},
      {"Pixel 7", "Android OS 14 / API-34", true},
  };
  for (const Device& device : devices) {
    auto platform = std::make_shared<Testing::FakeAndroidNotificationPlatform>();
    // Set before the sender is built, so the case holds whether the sender reads them when it is
    // constructed or when it sends.
    platform->model = device.model;
    platform->system = device.system;
    AndroidNotificationSender sender(platform);
    const std::string id = sender.Send("poke", "T", "B", TimeSpan::FromMinutes(1), "B");
    EXPECT_EQ(!id.empty(), device.schedules) << device.model << " " << device.system;
    EXPECT_EQ(platform->scheduled.size(), device.schedules ? 1u : 0u) << device.model;
  }
}

TEST(AndroidNotificationSender, RegistersTheChannelOnceAndSchedulesTheDesignedNotification) {
  // With the clock set at second 1,000, a delay of 60 seconds has to give a fire time of exactly
  // second 1,060.
  Platform::ScopedClock<Platform::VirtualClock> clock(1'000 * Platform::Clock::kTicksPerSecond);
  auto platform = std::make_shared<Testing::FakeAndroidNotificationPlatform>();
  AndroidNotificationSender sender(platform);
  EXPECT_EQ(sender.Send("poke", "Title", "Body", TimeSpan::FromSeconds(60), "Body"), "1");
  EXPECT_EQ(sender.Send("poke", "Title", "Body", TimeSpan::FromSeconds(120), "Body"), "2");

  // Both sends used the channel "poke", and the second one must not register it again.
  ASSERT_EQ(platform->channels.size(), 1u);
  EXPECT_EQ(platform->channels[0].id, "poke");
  EXPECT_EQ(platform->channels[0].name, "Morvane channel");
  EXPECT_EQ(platform->channels[0].description, "Morvane notifications channel");
  EXPECT_EQ(platform->channels[0].importance, 4);
  const auto& first = platform->scheduled.at(1);
  EXPECT_EQ(first.title, "Title");
  EXPECT_EQ(first.text, "Body");
  EXPECT_EQ(first.data, "Body");
  EXPECT_EQ(first.badgeNumber, 1);
  EXPECT_EQ(first.smallIcon, "small_icon");
  EXPECT_EQ(first.largeIcon, "large_icon");
  EXPECT_EQ(first.fireUnixTicks, 1'060 * Platform::Clock::kTicksPerSecond);
  EXPECT_FALSE(first.repeats);
  EXPECT_TRUE(first.dismissedWhenTapped);
}

TEST(AndroidNotificationSender, CancelsByNumberAndIgnoresIdsThatAreNoNumber) {
  auto platform = std::make_shared<Testing::FakeAndroidNotificationPlatform>();
  AndroidNotificationSender sender(platform);
  // Only "7" is a number from start to end that fits. "x7" and "7x" have a stray letter, and
  // 99999999999 is larger than a 32-bit int can hold, so none of these may reach the platform.
  for (const char* id : {"7", "", "x7", "7x", "99999999999"}) {
    sender.CancelScheduled(id);
    sender.CancelDisplayed(id);
  }
  EXPECT_EQ(platform->cancelledScheduled, std::vector<int>{7});
  EXPECT_EQ(platform->cancelledDisplayed, std::vector<int>{7});
  platform->openingData = "Body";
  EXPECT_EQ(sender.GetData(), "Body");
}

}  // namespace
}  // namespace Morvane::Notifications
