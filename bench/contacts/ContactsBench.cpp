// The picker's speed: reading a 5,000-contact vCard export (target: at most 150 ms, on the
// worker thread), filtering its entries on a keystroke (target: at most 2 ms), and one drawn
// frame of the picker scrolling through them (target: within the 33 ms of a 30 fps frame).
#include <benchmark/benchmark.h>

#include <string>

#include "app/infra/providers/DependencyProvider.h"
#include "app/screens/contacts/ContactFilter.h"
#include "app/screens/contacts/ContactsScene.h"
#include "libs/analytics/AnalyticsService.h"
#include "libs/localizations/LocalizationService.h"
#include "platform/addressbook/AddressBookService.h"
#include "platform/addressbook/ProxyFactory.h"
#include "platform/addressbook/VCardReader.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace {

constexpr int kContacts = 5000;

// An export as phones write it: version 3.0, a name in two forms, one or two numbers each.
std::string Export() {
  std::string text;
  for (int i = 0; i < kContacts; ++i) {
    const std::string n = std::to_string(i);
    text += "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Family" + n + ";Given" + n + ";;;\r\nFN:Given" + n +
            " Family" + n + "\r\nTEL;TYPE=CELL:+44 7700 9" + n + "\r\n";
    if (i % 3 == 0) text += "TEL;TYPE=HOME:020 7946 " + n + "\r\n";
    text += "EMAIL;TYPE=INTERNET:person" + n + "@example.org\r\nEND:VCARD\r\n";
  }
  return text;
}

void BM_ReadVCardExportOf5000(benchmark::State& state) {
  const std::string text = Export();
  for (auto _ : state) {
    auto result = AddressBook::Proxy::VCardReader::Read(text);
    benchmark::DoNotOptimize(result.contacts.data());
  }
  state.SetLabel(std::to_string(text.size() / 1024) + " KiB");
}
BENCHMARK(BM_ReadVCardExportOf5000)->Unit(benchmark::kMillisecond);

void BM_FilterEntriesOf5000OnAKeystroke(benchmark::State& state) {
  Application::Core::View::Screens::Contacts::ContactFilter filter;
  filter.SetContacts(AddressBook::Proxy::VCardReader::Read(Export()).contacts);
  for (auto _ : state) {
    auto shown = filter.Filter("Given12");
    benchmark::DoNotOptimize(shown.data());
  }
}
BENCHMARK(BM_FilterEntriesOf5000OnAKeystroke)->Unit(benchmark::kMicrosecond);

// Hands the parsed export to the address book at once.
class ParsedProxy : public AddressBook::Proxy::IAddressBookProxy {
 public:
  ParsedProxy() : contacts_(AddressBook::Proxy::VCardReader::Read(Export()).contacts) {}
  void Load() override {
    for (size_t i = 0; i < contacts_.size(); ++i)
      AddressBook::AddressBookService::AddContact(static_cast<int>(i));
    AddressBook::AddressBookService::OnInitializeDone();
  }
  std::optional<AddressBook::Domain::AddressBookContact> GetContact(int index) override {
    return contacts_.at(static_cast<size_t>(index));
  }

 private:
  std::vector<AddressBook::Domain::AddressBookContact> contacts_;
};

void BM_PickerFrameWhileScrolling5000(benchmark::State& state) {
  TestSupport::ScopedMemoryStorage storage;
  Engine::HeadlessEngine engine({540, 960});
  Morvane::Localizations::LocalizationService::Load();
  Application::Core::Infra::Providers::DependencyProvider::Set(
      std::make_shared<Morvane::Analytics::AnalyticsService>(
          std::vector<std::shared_ptr<Morvane::Analytics::EventLogger>>{}, true));
  AddressBook::AddressBookService::Reset();
  AddressBook::Proxy::ProxyFactory::Use(std::make_shared<ParsedProxy>());
  Application::Core::View::Screens::Contacts::ContactsScene::Register();
  engine.LoadScene(Application::Core::View::Screens::Contacts::ContactsScene::kName);
  engine.Step(0.2);
  float direction = -1;
  int frames = 0;
  for (auto _ : state) {
    // A short fling each ten frames keeps the list moving and recycling rows.
    if (frames++ % 10 == 0) {
      state.PauseTiming();
      engine.Drag("list", 0, direction * 600, 0.0);
      direction = -direction;
      state.ResumeTiming();
    }
    engine.Frame();
  }
  AddressBook::Proxy::ProxyFactory::Use(nullptr);
  AddressBook::AddressBookService::Reset();
}
BENCHMARK(BM_PickerFrameWhileScrolling5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
