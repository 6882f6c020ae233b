#pragma once

#include <optional>

#include "platform/addressbook/AddressBookContact.h"

namespace AddressBook::Proxy {

// Where the address book comes from. Load starts reading it and reports through
// AddressBookService (AddContact for each entry, then OnInitializeDone or OnInitializeFail);
// GetContact answers for every index it announced, and with nothing for one it cannot read.
class IAddressBookProxy {
 public:
  virtual ~IAddressBookProxy() = default;
  virtual void Load() = 0;
  virtual std::optional<Domain::AddressBookContact> GetContact(int index) = 0;
  // Entries the last load had to leave out (broken cards, unreadable files), so the picker can
  // say so; the phone plugin reports none.
  virtual int Skipped() const { return 0; }
};

}  // namespace AddressBook::Proxy
