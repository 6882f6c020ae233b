/*
 * Accepts typed text as a mail address only when it fits a narrow "local@domain" form, and returns
 * the trimmed copy or nothing. Parse trims, splits at the single '@', then gives the left part to
 * IsDotAtom, with IsLocalCharacter as its test, and the right part to IsDomain, which checks label
 * by label. The first failed check ends the parse, and nothing but outer blanks is ever repaired.
 */
#include "platform/mail/MailAddress.h"

#include <string_view>

namespace Platform {
namespace {

constexpr std::size_t kMaxLocalLength = 64;
constexpr std::size_t kMaxLabelLength = 63;

bool IsAsciiLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The unquoted ("dot-atom") characters of a local part. Bytes of UTF-8 letters pass too, so
// that an address in the person's own script is not refused.
bool IsLocalCharacter(char c) {
  // The cast matters where char is signed: a byte such as 0xC3 would otherwise be negative and
  // miss the 0x80 test.
  if (IsAsciiLetterOrDigit(c) || static_cast<unsigned char>(c) >= 0x80) return true;
  return std::string_view("!#$%&'*+-/=?^_`{|}~").find(c) != std::string_view::npos;
}

bool IsDotAtom(std::string_view text, bool (*allowed)(char)) {
  if (text.empty() || text.front() == '.' || text.back() == '.') return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '.') {
      // The last character is known not to be a dot, so i + 1 stays inside the text; "a..b" fails
      // at i = 1.
      if (text[i + 1] == '.') return false;
    } else if (!allowed(text[i])) {
      return false;
    }
  }
  return true;
}

bool IsDomainLabel(std::string_view label) {
  if (label.empty() || label.size() > kMaxLabelLength || label.front() == '-' ||
      label.back() == '-')
    return false;
  for (char c : label) {
    if (!IsAsciiLetterOrDigit(c) && c != '-' && static_cast<unsigned char>(c) < 0x80) return false;
  }
  return true;
}

bool IsDomain(std::string_view domain) {
  if (domain.empty()) return false;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = domain.find('.', start);
    // Without a further dot, npos as the count takes the rest. A trailing dot leaves an empty last
    // label, which is refused.
    if (!IsDomainLabel(domain.substr(start, dot == std::string_view::npos ? dot : dot - start)))
      return false;
    if (dot == std::string_view::npos) return true;
    start = dot + 1;
  }
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<std::string> MailAddress::Parse(std::string_view text) {
  const std::string_view address = Trim(text);
  if (address.empty() || address.size() > kMaxLength) return std::nullopt;
  const std::size_t at = address.find('@');
  if (at == std::string_view::npos || address.find('@', at + 1) != std::string_view::npos)
    return std::nullopt;
  const std::string_view local = address.substr(0, at);
  if (local.size() > kMaxLocalLength || !IsDotAtom(local, &IsLocalCharacter)) return std::nullopt;
  if (!IsDomain(address.substr(at + 1))) return std::nullopt;
  return std::string(address);
}

}  // namespace Platform
