/*
 * Converts the profile to and from its JSON object, with absent fields written as null.
 */
#include "app/domain/user/UserDto.h"

#include "libs/storage/json/JsonWriter.h"

namespace Application::Core::Domain::User {

using Morvane::Storage::Json::JsonWriter;

User UserDto::Read(const Morvane::Storage::Json::JsonObject& object) {
  User user;
  user.SetGender(object.GetString("gender"));
  user.SetAge(object.GetString("age"));
  user.SetRole(object.GetString("role"));
  return user;
}

nlohmann::ordered_json UserDto::Write(const User& user) {
  // ordered_json keeps the order of insertion, so the assignments below fix the stored order;
  // plain nlohmann::json would sort the names.
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["gender"] = JsonWriter::StringOrNull(user.GetGender());
  json["age"] = JsonWriter::StringOrNull(user.GetAge());
  json["role"] = JsonWriter::StringOrNull(user.GetRole());
  return json;
}

}  // namespace Application::Core::Domain::User
