// The byte format the address book hands contacts over in: any bytes must neither crash the
// decoder nor make it read outside them.
#include <span>

#include "platform/addressbook/ContactBuilder.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Quiet();
  const auto contact =
      AddressBook::Creational::ContactBuilder().Build(std::span<const std::uint8_t>(data, size));
  if (contact) {
    // Touch what was read so a bad copy shows under the sanitizer.
    volatile std::size_t total = contact->GetId().size() + contact->GetName().size();
    for (const auto& phone : contact->GetPhones())
      total = total + phone.GetNumber().size() + phone.GetType().size();
  }
  return 0;
}
