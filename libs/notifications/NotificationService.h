#pragma once

#include <memory>
#include <optional>
#include <string>

#include "libs/notifications/NotificationSender.h"

namespace Morvane::Notifications {

// Schedules and cancels local notifications through the platform's sender and remembers which
// it scheduled on which channel (NotificationsRepository), so a whole channel can be cancelled.
//
// The sender is made when first used: the desktop one unless a platform build or a test
// installs its own with Use().
class NotificationService {
 public:
  // While one lives, the list of what was scheduled (and the sender's own records) are changed
  // in memory and written once when it ends: a rebuild of a whole schedule is one write, not
  // one per notification. Should the process end before, nothing of the run was written and the
  // next rebuild starts from the schedule before it.
  class Changes {
   public:
    Changes();
    ~Changes();
    Changes(const Changes&) = delete;
    Changes& operator=(const Changes&) = delete;
  };

  // Records Notification(id, channel) when the sender scheduled something.
  static void Send(const std::string& channelId, const std::string& title, const std::string& text,
                   Utils::TimeSpan fireTime, const std::optional<std::string>& data = {});
  // Cancels and forgets every stored notification of the channel, in stored order.
  static void ClearChannel(const std::string& channelId);
  static void ClearBadge();
  // The data of the notification the app was last opened through.
  static std::optional<std::string> GetData();

  static std::shared_ptr<NotificationSender> Sender();
  // Installs `sender` (null goes back to the default made on next use).
  static void Use(std::shared_ptr<NotificationSender> sender);
};

}  // namespace Morvane::Notifications
