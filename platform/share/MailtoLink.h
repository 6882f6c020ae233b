#pragma once

#include <optional>
#include <string>

namespace Platform {

// A "mailto:" link that opens a new message with a subject and a body, every character outside
// the unreserved set percent-encoded so line breaks, "&" and "#" survive as text.
class MailtoLink {
 public:
  static std::string Make(const std::string& subject, const std::optional<std::string>& body);
  static std::string Encode(const std::string& text);
};

}  // namespace Platform
