#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// One plain mail address, "local@domain", as the recovery address and the mail headers accept
// it. Deliberately narrower than the mail standards: no display names, comments, quoted local
// parts, angle brackets, spaces, commas or control characters, so that an address typed by a
// person can never add a header line or a second recipient to a message.
class MailAddress {
 public:
  static constexpr std::size_t kMaxLength = 254;

  // The address with surrounding spaces trimmed, or nothing when it is not one plain address.
  static std::optional<std::string> Parse(std::string_view text);
};

}  // namespace Platform
