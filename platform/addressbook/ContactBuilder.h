#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/addressbook/AddressBookContact.h"

namespace AddressBook::Creational {

// Decodes the contacts plugin's record of one contact. Every integer is a signed 16-bit
// little-endian value; a string is such a byte count followed by that many bytes of UTF-8.
//
//   id (string), name (string), photo length L (when L > 0, L bytes that are skipped),
//   phone count N, then N times: number (string), type (string)
//
// Any record that does not fit its own counts (cut short, a negative string length, a count
// running past the end) gives no contact rather than a half-read one; bytes after the last
// phone are ignored. Nothing is read outside the given bytes.
class ContactBuilder {
 public:
  std::optional<Domain::AddressBookContact> Build(std::span<const std::uint8_t> bytes);

 private:
  bool ReadInt16(std::int16_t& value);
  bool ReadString(std::string& text);

  std::span<const std::uint8_t> bytes_;
  size_t position_ = 0;
};

}  // namespace AddressBook::Creational
