#pragma once

#include <memory>

#include "platform/addressbook/ContactsPlugin.h"
#include "platform/addressbook/IAddressBookProxy.h"

namespace AddressBook::Proxy {

// The phone's address book through the contacts plugin: asks for the phone-state and contacts
// permissions, then has the plugin load; each record it hands back is decoded by ContactBuilder.
class AndroidAddressBookProxy : public IAddressBookProxy {
 public:
  static constexpr const char* kPluginClass = "com.morvane.contacts.ContactList";
  static constexpr const char* kNotGranted = "Some permissions not granted";

  explicit AndroidAddressBookProxy(std::shared_ptr<ContactsPlugin> plugin)
      : plugin_(std::move(plugin)) {}

  void Load() override;
  std::optional<Domain::AddressBookContact> GetContact(int index) override;

 private:
  void OnPermissionsGranted();
  void OnPermissionsNotGranted();

  std::shared_ptr<ContactsPlugin> plugin_;
  bool bound_ = false;
};

}  // namespace AddressBook::Proxy
