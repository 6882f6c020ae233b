#pragma once

#include <string>
#include <string_view>

namespace Morvane::FirebaseW {

class UrlDecoding {
 public:
  // Percent-decodes once and reads "+" as a space. A "%" not followed by two hexadecimal
  // digits stays as it is.
  static std::string Decode(std::string_view text);
};

}  // namespace Morvane::FirebaseW
