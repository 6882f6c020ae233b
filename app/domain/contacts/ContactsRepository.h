#pragma once

#include <vector>

#include "app/domain/contacts/Contact.h"

namespace Application::Core::Domain::Contacts {

// The up to three trusted people, under "contacts" as a JSON array in slot order. A document that
// cannot be read is kept aside (StoredDocument) and reads as no contacts.
class ContactsRepository {
 public:
  static constexpr const char* StorageKey = "contacts";
  static constexpr size_t kMaxContacts = 3;

  std::vector<Contact> GetAll() const;
  // False when the store refused the write.
  bool Add(const Contact& contact) const;
  bool Delete(const Contact& contact) const;
  // Writes the first three of `list` only.
  bool SaveAll(const std::vector<Contact>& list) const;
};

}  // namespace Application::Core::Domain::Contacts
