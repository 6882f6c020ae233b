// The picker's speed: reading a 5,000-contact vCard export (target: at most 150 ms, on the
// worker thread) and filtering its entries on a keystroke (target: at most 2 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "app/screens/contacts/ContactFilter.h"
#include "platform/addressbook/VCardReader.h"

namespace {

constexpr int kContacts = 5000;

// An export as phones write it: version 3.0, a name in two forms, one or two numbers each.
std::string Export() {
  std::string text;
  for (int i = 0; i < kContacts; ++i) {
    const std::string n = std::to_string(i);
    text += "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Family" + n + ";Given" + n + ";;;\r\nFN:Given" + n + " Family" + n +
            "\r\nTEL;TYPE=CELL:+44 7700 9" + n + "\r\n";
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

}  // namespace

BENCHMARK_MAIN();
