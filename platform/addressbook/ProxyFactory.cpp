/*
 * Keeps one process-wide proxy behind Installed(). Get fills an empty slot with UnavailableProxy,
 * whose Load reports failure at once, so callers receive a non-null proxy even before Use has run.
 */
#include "platform/addressbook/ProxyFactory.h"

#include "platform/addressbook/AddressBookService.h"

namespace AddressBook::Proxy {
namespace {

class UnavailableProxy : public IAddressBookProxy {
 public:
  void Load() override { AddressBookService::OnInitializeFail("No address book on this device"); }
  std::optional<Domain::AddressBookContact> GetContact(int) override { return std::nullopt; }
};

// The pointer is created on first use and never deleted, so it stays usable while other static
// objects are destroyed at exit.
std::shared_ptr<IAddressBookProxy>& Installed() {
  static auto* proxy = new std::shared_ptr<IAddressBookProxy>();
  return *proxy;
}

}  // namespace

std::shared_ptr<IAddressBookProxy> ProxyFactory::Get() {
  if (!Installed()) Installed() = std::make_shared<UnavailableProxy>();
  return Installed();
}

static std::string& Hint() {
  static auto* hint = new std::string();
  return *hint;
}

const std::string& ProxyFactory::SourceHint() { return Hint(); }

void ProxyFactory::SetSourceHint(std::string hint) { Hint() = std::move(hint); }

void ProxyFactory::Use(std::shared_ptr<IAddressBookProxy> proxy) { Installed() = std::move(proxy); }

}  // namespace AddressBook::Proxy
