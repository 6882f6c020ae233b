/*
 * Builds a contact record as raw bytes: each number takes 16 bits, and each text is its byte
 * length followed by its bytes. Contact chains these pieces in a fixed order, while tests that
 * need a broken record call the steps themselves and read the bytes.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

// Writes the contacts plugin's record of one contact, for tests and fakes of the plugin.
class ContactBytes {
 public:
  ContactBytes& Int16(int value) {
    // Low byte goes first: -3 becomes 0xfffd and is stored as fd ff.
    const auto bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(bits & 0xff));
    bytes.push_back(static_cast<std::uint8_t>(bits >> 8));
    return *this;
  }
  ContactBytes& String(const std::string& text) {
    // Counts bytes, not characters: "Ana María" in UTF-8 has 9 characters but length 10.
    Int16(static_cast<int>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
  }
  static std::vector<std::uint8_t> Contact(
      const std::string& id, const std::string& name,
      const std::vector<std::pair<std::string, std::string>>& phones, int photoLength = 0) {
    ContactBytes record;
    record.String(id).String(name).Int16(photoLength);
    for (int i = 0; i < photoLength; ++i) record.bytes.push_back(0x89);
    record.Int16(static_cast<int>(phones.size()));
    for (const auto& [number, type] : phones) record.String(number).String(type);
    return record.bytes;
  }
  std::vector<std::uint8_t> bytes;
};

}  // namespace TestSupport
