#pragma once

#include <nlohmann/json.hpp>

#include "app/domain/user/User.h"
#include "libs/storage/json/JsonObject.h"

namespace Application::Core::Domain::User {

// The stored form of the profile: {"gender":...,"age":...,"role":...} in that order, each a
// string or null.
class UserDto {
 public:
  // Throws Json::JsonParseError when a member is present with another type than string.
  static User Read(const Morvane::Storage::Json::JsonObject& object);
  static nlohmann::ordered_json Write(const User& user);
};

}  // namespace Application::Core::Domain::User
