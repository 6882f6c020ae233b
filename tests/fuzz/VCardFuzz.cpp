// vCard files the user hands to the contact picker.
#include "platform/addressbook/VCardReader.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Quiet();
  const auto result = AddressBook::Proxy::VCardReader::Read(Fuzz::Text(data, size), "fuzz-");
  // The volatile sum forces the compiler to really read each name and number, so a sanitizer build
  // notices text that points at bad memory. The total itself is never checked.
  volatile std::size_t total = 0;
  for (const auto& contact : result.contacts) {
    total = total + contact.GetName().size();
    for (const auto& phone : contact.GetPhones()) total = total + phone.GetNumber().size();
  }
  return 0;
}
