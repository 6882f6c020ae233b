#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Morvane::Utils {

// The per-device id, kept under "device_id" in the preferences. It decides analytics sampling,
// so its number must be the same on every launch of the same installation.
class UniqueDeviceIdentifierUtils {
 public:
  // The stored id; when absent or empty a new one is generated, stored and flushed first.
  static std::string GetAsString();
  // Hash(GetAsString()) as a non-negative number.
  static std::int32_t GetAsInt();

  // 32-bit FNV-1a over the UTF-8 bytes, read as a signed 32-bit number, then its absolute
  // value (the one value without one, INT32_MIN, maps to INT32_MAX). FNV-1a is fixed by its
  // published constants, so the number never changes between builds or platforms.
  static std::int32_t Hash(std::string_view text);
};

}  // namespace Morvane::Utils
