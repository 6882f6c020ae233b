#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/addressbook/AddressBookContact.h"

namespace Application::Core::View::Screens::Contacts {

// The picker's entries, one per number of each contact in address-book order, and the filter
// over them: a plain substring test of the lower-cased name against the lower-cased search (an
// empty search keeps everything; numbers are never searched). Names are lower-cased once, when
// the list arrives, so a keystroke costs one pass of substring tests.
class ContactFilter {
 public:
  struct Entry {
    size_t contact;
    size_t phone;
  };

  void SetContacts(const std::vector<AddressBook::Domain::AddressBookContact>& contacts);
  std::vector<Entry> Filter(std::string_view search) const;
  size_t Size() const { return entries_.size(); }

 private:
  std::vector<Entry> entries_;
  std::vector<std::string> lowerNames_;
};

}  // namespace Application::Core::View::Screens::Contacts
