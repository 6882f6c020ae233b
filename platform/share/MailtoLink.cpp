/*
 * Builds mailto links by percent-encoding each byte that falls outside a small unreserved set.
 */
#include "platform/share/MailtoLink.h"

namespace Platform {

std::string MailtoLink::Encode(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    // Unsigned, so a byte above 0x7F gives a table index of 8 to 15 and not a negative one: UTF-8
    // "é" (C3 A9) becomes "%C3%A9".
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' ||
                            c == '~';
    if (unreserved) {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0xF];
    }
  }
  return encoded;
}

std::string MailtoLink::Make(const std::string& subject, const std::optional<std::string>& body) {
  std::string link = "mailto:?subject=" + Encode(subject);
  // An empty body is left out just like a missing one.
  if (body && !body->empty()) link += "&body=" + Encode(*body);
  return link;
}

}  // namespace Platform
