/*
 * Reads one contact record from front to back with a cursor that moves only past bytes known to be
 * there. Build resets the cursor, so one builder can decode several records in turn.
 */
#include "platform/addressbook/ContactBuilder.h"

namespace AddressBook::Creational {

bool ContactBuilder::ReadInt16(std::int16_t& value) {
  // The cursor never passes the end, so this subtraction cannot wrap around.
  if (bytes_.size() - position_ < 2) return false;
  const auto low = static_cast<std::uint16_t>(bytes_[position_]);
  const auto high = static_cast<std::uint16_t>(bytes_[position_ + 1]);
  // The low byte comes first: 0x2C then 0x01 gives 0x012C, which is 300.
  value = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
  position_ += 2;
  return true;
}

bool ContactBuilder::ReadString(std::string& text) {
  std::int16_t length = 0;
  // A length of 0 is valid and gives an empty string.
  if (!ReadInt16(length) || length < 0) return false;
  const auto count = static_cast<size_t>(length);
  if (bytes_.size() - position_ < count) return false;
  text.assign(reinterpret_cast<const char*>(bytes_.data() + position_), count);
  position_ += count;
  return true;
}

std::optional<Domain::AddressBookContact> ContactBuilder::Build(
    std::span<const std::uint8_t> bytes) {
  bytes_ = bytes;
  position_ = 0;
  std::string id;
  std::string name;
  std::vector<Domain::AddressBookPhone> phones;
  std::int16_t photoLength = 0;
  if (!ReadString(id) || !ReadString(name) || !ReadInt16(photoLength)) return std::nullopt;
  // Zero or a negative length means no photo bytes to skip.
  if (photoLength > 0) {
    if (bytes_.size() - position_ < static_cast<size_t>(photoLength)) return std::nullopt;
    position_ += static_cast<size_t>(photoLength);
  }
  std::int16_t phoneCount = 0;
  if (!ReadInt16(phoneCount)) return std::nullopt;
  // A count of zero or below gives a contact without phones.
  for (std::int16_t i = 0; i < phoneCount; ++i) {
    std::string number;
    std::string type;
    if (!ReadString(number) || !ReadString(type)) return std::nullopt;
    phones.emplace_back(std::move(number), std::move(type));
  }
  return Domain::AddressBookContact(std::move(id), std::move(name), std::move(phones));
}

}  // namespace AddressBook::Creational
