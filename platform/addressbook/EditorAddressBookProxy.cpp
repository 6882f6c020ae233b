/*
 * Serves made-up contacts through the same service calls a real proxy uses. They are built once in
 * the constructor, so their ids stay the same for this proxy's lifetime.
 */
#include "platform/addressbook/EditorAddressBookProxy.h"

#include <random>

#include "core/reactivex/MainThread.h"
#include "platform/addressbook/AddressBookService.h"

namespace AddressBook::Proxy {
namespace {

std::string RandomId() {
  static std::mt19937_64 generator{std::random_device{}()};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) id += kHex[generator() % 16];
  return id;
}

}  // namespace

EditorAddressBookProxy::EditorAddressBookProxy() {
  for (int i = 0; i < kCount; ++i) {
    contacts_.emplace_back(RandomId(), "Name_" + std::to_string(i),
                           std::vector<Domain::AddressBookPhone>{{"+5491100000000", "Home"}});
  }
}

void EditorAddressBookProxy::Load() {
  // Each call comes straight back into GetContact through the service's current proxy, so this
  // object must be that proxy.
  for (int i = 0; i < kCount; ++i) AddressBookService::AddContact(i);
  done_ =
      Morvane::Reactivex::MainThread::Schedule(1.0, [] { AddressBookService::OnInitializeDone(); });
}

std::optional<Domain::AddressBookContact> EditorAddressBookProxy::GetContact(int index) {
  if (index < 0 || index >= static_cast<int>(contacts_.size())) return std::nullopt;
  // Returns a copy, so a later load finds the sample entries intact.
  return contacts_[static_cast<size_t>(index)];
}

}  // namespace AddressBook::Proxy
