/*
 * Keeps the process-wide address book and connects the plugin's messages to whoever subscribed to
 * a load. Subscribing starts the proxy, which announces entries by index; AddContact fetches each
 * one into the shared list. The done or fail message then goes through the load's subject, which
 * hands the subscriber the list or the error. Once a load succeeds, later calls to Load answer
 * from the kept list.
 */
#include "platform/addressbook/AddressBookService.h"

#include <charconv>

#include "core/log/Log.h"
#include "core/reactivex/Observables.h"
#include "platform/addressbook/ProxyFactory.h"
#include "platform/engine/Node.h"
#include "platform/engine/Stage.h"
#include "platform/messages/MessageReceiver.h"

namespace AddressBook {
namespace {

using Morvane::Reactivex::Disposable;
using Morvane::Reactivex::Error;
using Morvane::Reactivex::Observable;
using Morvane::Reactivex::Observer;
using Morvane::Reactivex::Subject;
using Morvane::Reactivex::Unit;

struct State {
  AddressBookService::ContactList contacts;
  std::shared_ptr<Proxy::IAddressBookProxy> proxy;
  std::optional<Subject<Unit>> loadSubject;
  bool loaded = false;
  int unreadable = 0;
};

// Created on first use and never deleted, so it stays usable while other statics are destroyed at
// exit.
State& Current() {
  static auto* state = new State();
  return *state;
}

void OnContactReady(const std::string& argument) {
  if (argument.empty()) return;
  int index = 0;
  const auto [end, error] =
      std::from_chars(argument.data(), argument.data() + argument.size(), index);
  // The whole text must be a number: "12" gives 12, while "12a" stops early and an overflowing
  // value sets the error, and both are refused.
  if (error != std::errc() || end != argument.data() + argument.size()) {
    Platform::Log::Warning("address book: an unreadable contact index was announced");
    return;
  }
  AddressBookService::AddContact(index);
}

}  // namespace

void AddressBookService::EnsureReceiver() {
  Engine::Stage* stage = Engine::Stage::Current();
  if (stage == nullptr) return;
  // Looks the node up by name on the current stage each time instead of remembering it, so a new
  // stage gets its own receiver and a repeated call adds no second one.
  for (const auto& child : stage->SceneRoot().Children()) {
    if (child->Name() == kReceiverName && !child->IsDestroyed()) return;
  }
  Engine::Node& node = stage->SceneRoot().AddChild(kReceiverName);
  node.SetSurvivesSceneChange(true);
  auto& receiver = node.AddComponent<Engine::MessageReceiver>();
  receiver.On("OnContactReady", &OnContactReady);
  receiver.On("OnInitializeDone", [](const std::string&) { OnInitializeDone(); });
  receiver.On("OnInitializeFail", [](const std::string& message) { OnInitializeFail(message); });
  receiver.On("Log", [](const std::string& message) {
    Platform::Log::Info("contacts plugin: " + message);
  });
  receiver.On("Error", [](const std::string& message) {
    Platform::Log::Error("contacts plugin: " + message);
  });
}

Observable<AddressBookService::ContactList> AddressBookService::Load() {
  EnsureReceiver();
  if (Current().loaded) return Morvane::Reactivex::Observables::Return(Current().contacts);
  Subject<Unit> signal;
  Current().loadSubject = signal;
  return Observable<ContactList>([signal](const Observer<ContactList>& observer) -> Disposable {
    Current().contacts.clear();
    Current().unreadable = 0;
    // Subscribes before the proxy starts, because a proxy may report from inside its Load, as the
    // Android one does when permissions are refused.
    Disposable subscription = signal.Subscribe(
        [observer](Unit) {
          // Set before the list is emitted, so an observer that calls Load again from its callback
          // gets the kept list. A failure leaves it false, and the next Load asks the proxy anew.
          Current().loaded = true;
          observer.OnNext(Current().contacts);
          observer.OnCompleted();
        },
        [observer](const Error& error) { observer.OnError(error); });
    GetProxy()->Load();
    return subscription;
  });
}

// A skipped entry leaves no gap, so positions in the list may differ from the plugin's indexes: if
// only index 3 fails, index 4 lands at position 3.
void AddressBookService::AddContact(int index) {
  if (auto contact = GetProxy()->GetContact(index)) {
    Current().contacts.push_back(std::move(*contact));
  } else {
    ++Current().unreadable;
    Platform::Log::Warning("address book: contact " + std::to_string(index) +
                           " could not be read and is left out");
  }
}

void AddressBookService::OnInitializeDone() {
  if (!Current().loadSubject) return;
  // Works on a copy, since an observer may call Load or Reset and so replace or clear the stored
  // subject during the emission.
  const Subject<Unit> signal = *Current().loadSubject;
  signal.OnNext(Unit{});
  signal.OnCompleted();
}

void AddressBookService::OnInitializeFail(const std::string& message) {
  if (!Current().loadSubject) return;
  const Subject<Unit> signal = *Current().loadSubject;
  signal.OnError(Error::Failure(message));
}

const AddressBookService::ContactList& AddressBookService::ContactsList() {
  return Current().contacts;
}

// Adds the two sources: 2 records that gave no contact and 1 entry the proxy left out make 3.
int AddressBookService::Skipped() { return Current().unreadable + GetProxy()->Skipped(); }

std::shared_ptr<Proxy::IAddressBookProxy> AddressBookService::GetProxy() {
  if (!Current().proxy) Current().proxy = Proxy::ProxyFactory::Get();
  return Current().proxy;
}

// The receiver node stays on the stage; only the state is cleared, and the next GetProxy asks the
// factory again.
void AddressBookService::Reset() {
  Current().contacts.clear();
  Current().proxy.reset();
  Current().loadSubject.reset();
  Current().loaded = false;
  Current().unreadable = 0;
}

}  // namespace AddressBook
