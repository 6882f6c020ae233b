#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Morvane::Utils {

// Casing for identifiers and labels. "Absent" is std::nullopt and stays absent.
//
// Characters are UTF-8 code points; case is known for ASCII and the Latin-1 letters (enough
// for the app's English and Spanish texts), every other character is copied unchanged and
// counts as neither upper- nor lower-case.
class StringEx {
 public:
  // A text of fewer than 2 characters is upper-cased whole; otherwise the first character is
  // upper-cased and a space goes before each later upper-case letter: "activityBreath" becomes
  // "Activity Breath", "ABC" becomes "A B C".
  static std::string ToTitleCase(std::string_view text);
  static std::string ToTitleCase(const std::string& text) {
    return ToTitleCase(std::string_view(text));
  }
  static std::string ToTitleCase(const char* text) { return ToTitleCase(std::string_view(text)); }
  static std::optional<std::string> ToTitleCase(const std::optional<std::string>& text);

  // The first character lower-cased, the rest unchanged; texts under 2 characters unchanged.
  static std::string ToCamelCase(std::string_view text);
  static std::string ToCamelCase(const std::string& text) {
    return ToCamelCase(std::string_view(text));
  }
  static std::string ToCamelCase(const char* text) { return ToCamelCase(std::string_view(text)); }
  static std::optional<std::string> ToCamelCase(const std::optional<std::string>& text);
};

}  // namespace Morvane::Utils
