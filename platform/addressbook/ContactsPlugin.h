#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace AddressBook::Proxy {

// What the phone gives the Android proxy: its runtime-permission request and the contacts
// plugin's static methods. The phone port implements it over the host activity; tests use a
// fake that announces contacts through the native message channel. The plugin reads the address
// book on its own and reports through "ContactsListMessageReceiver".
class ContactsPlugin {
 public:
  enum class Permission { Denied, Granted, AskAgain };

  virtual ~ContactsPlugin() = default;
  // One blocking request for all of `permissions`, one result each, in order.
  virtual std::vector<Permission> RequestPermissions(
      const std::vector<std::string>& permissions) = 0;
  // Binds the plugin class and the engine's current activity for the calls below.
  virtual void Bind(const std::string& pluginClass) = 0;
  // The static "LoadInformation" with the activity and four booleans.
  virtual void LoadInformation(bool a, bool b, bool c, bool d) = 0;
  // The static "getContact": the record of one announced contact.
  virtual std::vector<std::uint8_t> GetContact(std::int32_t index) = 0;
};

}  // namespace AddressBook::Proxy
