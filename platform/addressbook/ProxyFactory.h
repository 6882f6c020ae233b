#pragma once

#include <memory>
#include <string>

#include "platform/addressbook/IAddressBookProxy.h"

namespace AddressBook::Proxy {

// Supplies the proxy AddressBookService reads through. The program chooses it once at start-up
// (the phone plugin on a phone, the vCard files on the desktop, the sample with --dev); until
// then Get gives a proxy that reports the address book as unavailable.
class ProxyFactory {
 public:
  static std::shared_ptr<IAddressBookProxy> Get();
  // Installs `proxy` (null: the unavailable one again).
  static void Use(std::shared_ptr<IAddressBookProxy> proxy);
  // Where the person can put contacts for the installed proxy to find (a folder), empty when
  // there is nothing to say.
  static const std::string& SourceHint();
  static void SetSourceHint(std::string hint);
};

}  // namespace AddressBook::Proxy
