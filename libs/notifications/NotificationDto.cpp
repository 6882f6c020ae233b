/*
 * Converts one remembered notification to and from its stored JSON object; Read accepts what Write
 * produces.
 */
#include "libs/notifications/NotificationDto.h"

#include "libs/storage/json/JsonParseError.h"

namespace Morvane::Notifications {

NotificationDto NotificationDto::Read(const Storage::Json::JsonObject& object) {
  std::optional<std::string> id = object.GetString("id");
  std::optional<std::string> channel = object.GetString("channel");
  // Both are checked before either is dereferenced below.
  if (!id || !channel)
    throw Storage::Json::JsonParseError("a notification needs an id and a channel");
  return NotificationDto(std::move(*id), std::move(*channel));
}

nlohmann::ordered_json NotificationDto::Write() const {
  // The ordered type keeps members in the order they are added.
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["id"] = id;
  json["channel"] = channel;
  return json;
}

}  // namespace Morvane::Notifications
