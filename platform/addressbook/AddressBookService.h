#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactivex/Observable.h"
#include "core/reactivex/Subject.h"
#include "core/reactivex/Unit.h"
#include "platform/addressbook/AddressBookContact.h"
#include "platform/addressbook/IAddressBookProxy.h"

namespace AddressBook {

// The device's address book, read through the proxy ProxyFactory supplies, at most once with
// success per run.
//
// On first use it puts the node "ContactsListMessageReceiver" into the scene layer, surviving
// every scene change, with a receiver for the plugin's five callbacks: "OnContactReady" (an index
// as decimal text; an empty or unreadable one is ignored), "OnInitializeDone", "OnInitializeFail"
// (a message), "Log" and "Error" (written to the log).
class AddressBookService {
 public:
  static constexpr const char* kReceiverName = "ContactsListMessageReceiver";
  using ContactList = std::vector<Domain::AddressBookContact>;

  // Emits the whole list once and completes. After a successful load it emits the kept list at
  // once; otherwise each subscription clears the list and asks the proxy again, emitting when
  // the proxy reports done and failing with its message when it reports a failure.
  static Morvane::Reactivex::Observable<ContactList> Load();

  static void AddContact(int index);
  static void OnInitializeDone();
  static void OnInitializeFail(const std::string& message);

  static const ContactList& ContactsList();
  // Entries of the last load that could not be read: records the proxy could not decode and what
  // the proxy itself left out.
  static int Skipped();
  static std::shared_ptr<Proxy::IAddressBookProxy> GetProxy();
  // Puts the receiver node in place if the current stage has none (a new engine, or first use).
  static void EnsureReceiver();

  // For tests: forgets the list, the load and the proxy.
  static void Reset();
};

}  // namespace AddressBook
