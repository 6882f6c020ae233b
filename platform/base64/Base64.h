#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Standard Base64 with padding (libsodium's original variant), for bytes kept inside JSON.
class Base64 {
 public:
  static std::string Encode(std::string_view bytes);
  // Nothing when the text is not standard padded Base64.
  static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace Platform
