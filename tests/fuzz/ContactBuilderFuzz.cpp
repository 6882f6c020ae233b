// Feeds any bytes to ContactBuilder: it must neither crash nor read outside them. Built with
// libFuzzer under clang (with the address sanitizer); under other compilers a small driver runs
// the same entry point over a fixed set of random inputs.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/addressbook/ContactBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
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
