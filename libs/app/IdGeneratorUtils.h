#pragma once

#include <string>

namespace Morvane::Utils {

// Random identifiers for the installation, the device and backups.
class IdGeneratorUtils {
 public:
  // A version-4 UUID from the platform's secure random numbers, in lower-case hexadecimal
  // without the dashes: 32 characters.
  static std::string Generate();
};

}  // namespace Morvane::Utils
