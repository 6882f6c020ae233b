/*
 * Keeps the notification list as one JSON document: Add and Remove read the whole list, change it
 * in memory and hand it to SaveAll, which writes the whole list back. NotificationDto converts in
 * both directions between the stored objects and the Notification values callers see. Nothing is
 * cached here, so each call reads the store afresh.
 */
#include "libs/notifications/NotificationsRepository.h"

#include <algorithm>

#include "libs/notifications/NotificationDto.h"
#include "libs/storage/StorageService.h"
#include "libs/storage/StoredDocument.h"
#include "libs/storage/json/JsonWriter.h"

namespace Morvane::Notifications {

namespace Json = Storage::Json;

std::vector<Notification> NotificationsRepository::GetAll() {
  return Storage::StoredDocument::Read(
      StorageKey, "[]",
      [](const Json::JsonDocument& document) {
        std::vector<Notification> notifications;
        for (Json::JsonValue item : document.Root().AsArray())
          notifications.push_back(NotificationDto::Read(item.AsObject()).ToDomain());
        return notifications;
      },
      std::vector<Notification>{});
}

std::vector<Notification> NotificationsRepository::GetAll(const std::string& channelId) {
  std::vector<Notification> notifications = GetAll();
  std::erase_if(notifications, [&channelId](const Notification& notification) {
    return notification.GetChannel() != channelId;
  });
  return notifications;
}

bool NotificationsRepository::Add(const Notification& notification) {
  // The new entry goes last, which keeps the scheduling order. An id that is already in the list
  // is not looked for, so adding it again stores a second entry.
  std::vector<Notification> notifications = GetAll();
  notifications.push_back(notification);
  return SaveAll(notifications);
}

bool NotificationsRepository::Remove(const std::string& notificationId) {
  std::vector<Notification> notifications = GetAll();
  // With ids 1, 2, 2 in the list, removing 2 leaves only 1. An unknown id changes nothing, yet the
  // list is still written, so the result speaks of the write and not of a match.
  std::erase_if(notifications, [&notificationId](const Notification& notification) {
    return notification.GetId() == notificationId;
  });
  return SaveAll(notifications);
}

bool NotificationsRepository::SaveAll(const std::vector<Notification>& notifications) {
  // Made as an array from the start, because a default-constructed value is null and an empty list
  // would then be written as null instead of [].
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const Notification& notification : notifications)
    array.push_back(NotificationDto(notification).Write());
  return Storage::StorageService::SaveString(StorageKey, Json::JsonWriter::Write(array));
}

}  // namespace Morvane::Notifications
