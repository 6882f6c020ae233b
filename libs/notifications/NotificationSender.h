#pragma once

#include <optional>
#include <string>

#include "core/time/TimeSpan.h"

namespace Morvane::Notifications {

// The device's local-notification facility as the library uses it. Every call is made on the
// main thread.
class NotificationSender {
 public:
  virtual ~NotificationSender() = default;

  // Schedules one notification to fire `fireTime` from now; the platform's id as decimal text,
  // or empty when nothing was scheduled.
  virtual std::string Send(const std::string& channelId, const std::string& title,
                           const std::string& text, Utils::TimeSpan fireTime,
                           const std::string& data) = 0;
  // An id the platform no longer knows is no error.
  virtual void CancelScheduled(const std::string& notificationId) = 0;
  virtual void CancelDisplayed(const std::string& notificationId) = 0;
  virtual void ClearBadge() = 0;
  // The data of the notification whose tap opened the app; nothing when it was not opened so.
  virtual std::optional<std::string> GetData() = 0;

  // A run of changes follows (NotificationService::Changes): a sender that keeps its own
  // records may hold their writes until the run ends. EndChanges answers whether they were
  // kept. Neither does anything by default.
  virtual void BeginChanges() {}
  virtual bool EndChanges() { return true; }
};

}  // namespace Morvane::Notifications
