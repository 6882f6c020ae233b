#pragma once

#include <string>
#include <string_view>

namespace Morvane::Localizations {

// Lower and upper case for the texts of the app's languages: ASCII and the Latin-1 letters
// (á, ñ, ü ...), the letters StringEx knows too, so a Spanish word changes case whole. Other
// characters are copied unchanged.
class TextCase {
 public:
  static std::string Lower(std::string_view text);
  static std::string Upper(std::string_view text);
};

}  // namespace Morvane::Localizations
