#pragma once

#include <vector>

#include "core/reactivex/Disposable.h"
#include "platform/addressbook/IAddressBookProxy.h"

namespace AddressBook::Proxy {

// The sample address book for development runs: 100 contacts "Name_0" ... "Name_99", each with
// a random 32-hex-digit id and one "Home" number "+5491100000000". Load announces all of them at
// once and reports done a second later.
class EditorAddressBookProxy : public IAddressBookProxy {
 public:
  static constexpr int kCount = 100;

  EditorAddressBookProxy();
  void Load() override;
  std::optional<Domain::AddressBookContact> GetContact(int index) override;

 private:
  std::vector<Domain::AddressBookContact> contacts_;
  Morvane::Reactivex::Disposable done_;
};

}  // namespace AddressBook::Proxy
