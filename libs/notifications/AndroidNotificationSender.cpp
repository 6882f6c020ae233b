/*
 * Schedules and cancels phone notifications through the platform object given at construction.
 * Send first rejects unsupported devices, then makes sure the channel exists, then schedules and
 * returns the platform's number as text. The cancel calls turn that text back into a number before
 * passing it on.
 */
#include "libs/notifications/AndroidNotificationSender.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "core/time/Clock.h"

namespace Morvane::Notifications {
namespace {

// A DeviceRule holds only a span, so this array needs static storage to outlive the rules that
// point to it.
constexpr std::array<std::string_view, 2> kHuaweiSystems{"8.0", "8.1"};
constexpr std::array<AndroidNotificationSender::DeviceRule, 1> kUnsupported{
    AndroidNotificationSender::DeviceRule{"huawei", kHuaweiSystems}};

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// An id the platform never handed out (not a number) cancels nothing.
std::optional<int> ParseId(const std::string& text) {
  int id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text must be used up: "12" gives 12, while "12a", an empty text and a number too
  // large for int give nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return id;
}

}  // namespace

std::span<const AndroidNotificationSender::DeviceRule>
AndroidNotificationSender::UnsupportedDevices() {
  return kUnsupported;
}

AndroidNotificationSender::AndroidNotificationSender(
    std::shared_ptr<AndroidNotificationPlatform> platform)
    : platform_(std::move(platform)) {}

bool AndroidNotificationSender::IsSupportedDevice() const {
  const std::string model = Lower(platform_->DeviceModel());
  const std::string system = Lower(platform_->OperatingSystem());
  for (const DeviceRule& rule : UnsupportedDevices()) {
    if (model.find(rule.model) == std::string::npos) continue;
    for (std::string_view version : rule.systems)
      if (system.find(version) != std::string::npos) return false;
  }
  return true;
}

std::string AndroidNotificationSender::Send(const std::string& channelId, const std::string& title,
                                            const std::string& text, Utils::TimeSpan fireTime,
                                            const std::string& data) {
  // NotificationService::Send takes the empty id as nothing scheduled and records no entry.
  if (!IsSupportedDevice()) return "";
  if (!platform_->HasChannel(channelId))
    platform_->RegisterChannel({channelId, kChannelName, kChannelDescription, kHighImportance});
  AndroidNotificationPlatform::Scheduled notification;
  notification.title = title;
  notification.text = text;
  notification.badgeNumber = 1;
  notification.smallIcon = "small_icon";
  notification.largeIcon = "large_icon";
  notification.data = data;
  // Both terms are in ticks of 100 ns, so a delay of 10 minutes adds 6,000,000,000.
  notification.fireUnixTicks = Platform::Clock::Current().NowUnixTicks() + fireTime.Ticks();
  notification.repeats = false;
  notification.dismissedWhenTapped = true;
  return std::to_string(platform_->Schedule(channelId, notification));
}

void AndroidNotificationSender::CancelScheduled(const std::string& notificationId) {
  if (std::optional<int> id = ParseId(notificationId)) platform_->CancelScheduled(*id);
}

void AndroidNotificationSender::CancelDisplayed(const std::string& notificationId) {
  if (std::optional<int> id = ParseId(notificationId)) platform_->CancelDisplayed(*id);
}

}  // namespace Morvane::Notifications
