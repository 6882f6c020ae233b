#pragma once

#include <nlohmann/json.hpp>

#include "libs/notifications/Notification.h"
#include "libs/storage/json/JsonObject.h"

namespace Morvane::Notifications {

// The stored form of a Notification: {"id":...,"channel":...}, both strings, in that order.
class NotificationDto {
 public:
  explicit NotificationDto(const Notification& notification)
      : id(notification.GetId()), channel(notification.GetChannel()) {}

  // Throws Json::JsonParseError when a member is missing or not a string.
  static NotificationDto Read(const Storage::Json::JsonObject& object);
  nlohmann::ordered_json Write() const;
  Notification ToDomain() const { return Notification(id, channel); }

  std::string id;
  std::string channel;

 private:
  NotificationDto(std::string id, std::string channel)
      : id(std::move(id)), channel(std::move(channel)) {}
};

}  // namespace Morvane::Notifications
