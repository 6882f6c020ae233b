#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "libs/notifications/AndroidNotificationPlatform.h"
#include "libs/notifications/NotificationSender.h"

namespace Morvane::Notifications {

// Local notifications on Android. Some devices show scheduled notifications at the wrong time
// or not at all; on those nothing is scheduled (the rule is the data below).
class AndroidNotificationSender : public NotificationSender {
 public:
  // A device is left out when its lower-cased model contains `model` and its lower-cased system
  // description contains one of `systems`.
  struct DeviceRule {
    std::string_view model;
    std::span<const std::string_view> systems;
  };
  static std::span<const DeviceRule> UnsupportedDevices();

  static constexpr const char* kChannelName = "Morvane channel";
  static constexpr const char* kChannelDescription = "Morvane notifications channel";
  static constexpr int kHighImportance = 4;

  explicit AndroidNotificationSender(std::shared_ptr<AndroidNotificationPlatform> platform);

  std::string Send(const std::string& channelId, const std::string& title, const std::string& text,
                   Utils::TimeSpan fireTime, const std::string& data) override;
  void CancelScheduled(const std::string& notificationId) override;
  void CancelDisplayed(const std::string& notificationId) override;
  void ClearBadge() override {}
  std::optional<std::string> GetData() override { return platform_->OpeningData(); }

  bool IsSupportedDevice() const;

 private:
  std::shared_ptr<AndroidNotificationPlatform> platform_;
};

}  // namespace Morvane::Notifications
