#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Morvane::Notifications {

// The phone's local-notification facility, reached through the host activity on Android. The
// Android sender decides what to schedule; this only carries it out.
class AndroidNotificationPlatform {
 public:
  struct Channel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
  };
  struct Scheduled {
    std::string title;
    std::string text;
    int badgeNumber = 0;
    std::string smallIcon;
    std::string largeIcon;
    std::string data;
    // Unix ticks (100 ns, UTC) at which it fires.
    std::int64_t fireUnixTicks = 0;
    bool repeats = false;
    bool dismissedWhenTapped = false;
  };

  virtual ~AndroidNotificationPlatform() = default;

  // Build.MODEL and the operating-system description.
  virtual std::string DeviceModel() const = 0;
  virtual std::string OperatingSystem() const = 0;

  virtual bool HasChannel(const std::string& channelId) const = 0;
  virtual void RegisterChannel(const Channel& channel) = 0;
  // The platform's id of the scheduled notification.
  virtual int Schedule(const std::string& channelId, const Scheduled& notification) = 0;
  virtual void CancelScheduled(int id) = 0;
  virtual void CancelDisplayed(int id) = 0;
  // The data of the notification whose tap opened the app.
  virtual std::optional<std::string> OpeningData() const = 0;
};

}  // namespace Morvane::Notifications
