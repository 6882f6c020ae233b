#pragma once

#include <string>
#include <vector>

#include "libs/notifications/Notification.h"

namespace Morvane::Notifications {

// The notifications the library has scheduled, under "notifications" as a JSON array in
// scheduling order. A document that cannot be read is kept aside (StoredDocument) and reads as
// none, so a damaged list can only leave old reminders uncancelled, never stop new ones.
class NotificationsRepository {
 public:
  static constexpr const char* StorageKey = "notifications";

  static std::vector<Notification> GetAll();
  // Those whose channel equals `channelId` exactly.
  static std::vector<Notification> GetAll(const std::string& channelId);
  // Each returns false when the store refused the write.
  static bool Add(const Notification& notification);
  // Drops every entry with that id.
  static bool Remove(const std::string& notificationId);
  static bool SaveAll(const std::vector<Notification>& notifications);
};

}  // namespace Morvane::Notifications
