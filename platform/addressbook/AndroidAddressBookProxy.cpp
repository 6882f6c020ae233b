/*
 * Gates the plugin behind the two permissions and turns its raw records into contacts. A refusal
 * is reported to the service from within Load; otherwise the plugin is bound and told to load.
 */
#include "platform/addressbook/AndroidAddressBookProxy.h"

#include <algorithm>

#include "platform/addressbook/AddressBookService.h"
#include "platform/addressbook/ContactBuilder.h"

namespace AddressBook::Proxy {

void AndroidAddressBookProxy::Load() {
  const std::vector<std::string> permissions = {"android.permission.READ_PHONE_STATE",
                                                "android.permission.READ_CONTACTS"};
  const auto results = plugin_->RequestPermissions(permissions);
  // The size check matters because all_of is true for an empty list. AskAgain counts as a refusal.
  const bool granted =
      results.size() == permissions.size() &&
      std::all_of(results.begin(), results.end(), [](ContactsPlugin::Permission p) {
        return p == ContactsPlugin::Permission::Granted;
      });
  if (granted) {
    OnPermissionsGranted();
  } else {
    OnPermissionsNotGranted();
  }
}

void AndroidAddressBookProxy::OnPermissionsGranted() {
  plugin_->Bind(kPluginClass);
  // Set before loading starts, so that a contact announced during that call can already be
  // fetched; until then GetContact gives nothing.
  bound_ = true;
  plugin_->LoadInformation(false, true, false, false);
}

void AndroidAddressBookProxy::OnPermissionsNotGranted() {
  AddressBookService::OnInitializeFail(kNotGranted);
}

std::optional<Domain::AddressBookContact> AndroidAddressBookProxy::GetContact(int index) {
  if (!bound_) return std::nullopt;
  const std::vector<std::uint8_t> bytes = plugin_->GetContact(index);
  return Creational::ContactBuilder().Build(bytes);
}

}  // namespace AddressBook::Proxy
