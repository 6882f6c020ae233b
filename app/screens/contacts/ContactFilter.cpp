/*
 * Flattens the address book into pairs of contact and number indexes, then returns the pairs whose
 * contact name contains the search, in their original order.
 */
#include "app/screens/contacts/ContactFilter.h"

#include "libs/localizations/TextCase.h"

namespace Application::Core::View::Screens::Contacts {

using Morvane::Localizations::TextCase;

void ContactFilter::SetContacts(
    const std::vector<AddressBook::Domain::AddressBookContact>& contacts) {
  entries_.clear();
  lowerNames_.clear();
  for (size_t c = 0; c < contacts.size(); ++c) {
    // Every contact adds a name, even one without numbers, so Entry::contact stays a valid index
    // into lowerNames_. A contact with two numbers adds one name and two entries.
    lowerNames_.push_back(TextCase::Lower(contacts[c].GetName()));
    for (size_t p = 0; p < contacts[c].GetPhones().size(); ++p) entries_.push_back({c, p});
  }
}

std::vector<ContactFilter::Entry> ContactFilter::Filter(std::string_view search) const {
  const std::string lower = TextCase::Lower(search);
  std::vector<Entry> shown;
  for (const Entry& entry : entries_) {
    if (lower.empty() || lowerNames_[entry.contact].find(lower) != std::string::npos)
      shown.push_back(entry);
  }
  return shown;
}

}  // namespace Application::Core::View::Screens::Contacts
