/*
 * Fills 16 bytes with random numbers, stamps the fixed UUID bits and spells the bytes as
 * hexadecimal.
 */
#include "libs/app/IdGeneratorUtils.h"

#include <array>
#include <cstdint>

#include "platform/random/SecureRandom.h"

namespace Morvane::Utils {

std::string IdGeneratorUtils::Generate() {
  std::array<std::uint8_t, 16> bytes{};
  Platform::SecureRandom::Fill(bytes);
  // 0xAB becomes 0x4B, so the 13th character of the text is always "4".
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  // 0xFF becomes 0xBF; the 17th character is one of 8, 9, a or b.
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(32);
  for (std::uint8_t byte : bytes) {
    text.push_back(kHex[byte >> 4]);
    text.push_back(kHex[byte & 0x0F]);
  }
  return text;
}

}  // namespace Morvane::Utils
