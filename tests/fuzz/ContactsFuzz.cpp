// "contacts", the trusted people; what reads must save and read back the same.
#include <cstdlib>

#include "app/domain/contacts/ContactsRepository.h"
#include "tests/fuzz/StoredInput.h"

namespace Contacts = Application::Core::Domain::Contacts;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::StoredInput input(Contacts::ContactsRepository::StorageKey, Fuzz::Text(data, size));
  const Contacts::ContactsRepository repository;
  const auto contacts = repository.GetAll();
  if (contacts.size() > Contacts::ContactsRepository::kMaxContacts) return 0;
  repository.SaveAll(contacts);
  if (repository.GetAll().size() != contacts.size()) std::abort();
  return 0;
}
