#pragma once

#include <nlohmann/json.hpp>

#include "app/domain/contacts/Contact.h"
#include "libs/storage/json/JsonObject.h"

namespace Application::Core::Domain::Contacts {

// The stored form of a Contact: {"name":...,"phone":...}, in that order.
class ContactDto {
 public:
  // Throws Json::JsonParseError when a member is missing or not a string.
  static Contact Read(const Morvane::Storage::Json::JsonObject& object);
  static nlohmann::ordered_json Write(const Contact& contact);
};

}  // namespace Application::Core::Domain::Contacts
