/*
 * Converts a contact to and from its JSON object, strict about both members when reading and fixed
 * in their order when writing.
 */
#include "app/domain/contacts/ContactDto.h"

#include "libs/storage/json/JsonParseError.h"

namespace Application::Core::Domain::Contacts {

Contact ContactDto::Read(const Morvane::Storage::Json::JsonObject& object) {
  std::optional<std::string> name = object.GetString("name");
  std::optional<std::string> phone = object.GetString("phone");
  // Only an absent value is refused; an empty string still makes a contact.
  if (!name || !phone)
    throw Morvane::Storage::Json::JsonParseError("a contact needs a name and a phone");
  return Contact(std::move(*name), std::move(*phone));
}

nlohmann::ordered_json ContactDto::Write(const Contact& contact) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["name"] = contact.GetName();
  json["phone"] = contact.GetPhone();
  return json;
}

}  // namespace Application::Core::Domain::Contacts
