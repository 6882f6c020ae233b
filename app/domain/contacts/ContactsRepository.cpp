/*
 * Keeps the contacts as one stored JSON array. Add and Delete both load the whole list through
 * GetAll, change that copy and write it back through SaveAll, so nothing is cached between calls.
 */
#include "app/domain/contacts/ContactsRepository.h"

#include "app/domain/contacts/ContactDto.h"
#include "libs/storage/StorageService.h"
#include "libs/storage/StoredDocument.h"
#include "libs/storage/json/JsonWriter.h"

namespace Application::Core::Domain::Contacts {

namespace Json = Morvane::Storage::Json;

std::vector<Contact> ContactsRepository::GetAll() const {
  return Morvane::Storage::StoredDocument::Read(
      StorageKey, "[]",
      [](const Json::JsonDocument& document) {
        std::vector<Contact> contacts;
        // An item that ContactDto refuses throws out of this reader, so it never returns a partial
        // list.
        for (Json::JsonValue item : document.Root().AsArray())
          contacts.push_back(ContactDto::Read(item.AsObject()));
        return contacts;
      },
      std::vector<Contact>{});
}

bool ContactsRepository::Add(const Contact& contact) const {
  std::vector<Contact> contacts = GetAll();
  contacts.push_back(contact);
  return SaveAll(contacts);
}

bool ContactsRepository::Delete(const Contact& contact) const {
  std::vector<Contact> contacts = GetAll();
  const std::string id = contact.GeId();
  // Duplicates share an id and are removed together; without a match the list is saved with the
  // same contacts.
  std::erase_if(contacts, [&id](const Contact& stored) { return stored.GeId() == id; });
  return SaveAll(contacts);
}

bool ContactsRepository::SaveAll(const std::vector<Contact>& list) const {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (size_t i = 0; i < list.size() && i < kMaxContacts; ++i)
    array.push_back(ContactDto::Write(list[i]));
  return Morvane::Storage::StorageService::SaveString(StorageKey, Json::JsonWriter::Write(array));
}

}  // namespace Application::Core::Domain::Contacts
