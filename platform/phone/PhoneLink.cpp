/*
 * Turns a raw number into a "tel:" or "sms:" link, or into nothing when it fails the check. Call
 * and Text take the same path: Clean, then IsPlausible, then EscapeForUri on the way into the
 * link.
 */
#include "platform/phone/PhoneLink.h"

#include <algorithm>

namespace Platform {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsDialChar(char c) {
  return IsDigit(c) || c == '+' || c == '*' || c == '#' || c == '(' || c == ')' || c == '.';
}

// An empty body passes, since all_of is true for an empty range; Text then leaves out "?body=".
// Letters and digits need no escaping, so Text can append the body as it is.
bool IsKeyword(std::string_view body) {
  if (body.size() > 32) return false;
  return std::all_of(body.begin(), body.end(), [](char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  });
}

// In a URI "#" starts a fragment and "*" is reserved; spell both out so the dialler receives them.
std::string EscapeForUri(std::string_view number) {
  std::string text;
  for (char c : number) {
    if (c == '#') {
      text += "%23";
    } else if (c == '*') {
      text += "%2A";
    } else {
      text += c;
    }
  }
  return text;
}

}  // namespace

std::string PhoneLink::Clean(std::string_view number) {
  std::string cleaned;
  cleaned.reserve(number.size());
  for (char c : number) {
    if (c != ' ' && c != '-') cleaned += c;
  }
  return cleaned;
}

bool PhoneLink::IsPlausible(std::string_view cleaned) {
  // The length is measured after cleaning, so spaces and hyphens do not use up the limit.
  if (cleaned.empty() || cleaned.size() > kMaxLength) return false;
  return std::all_of(cleaned.begin(), cleaned.end(), IsDialChar) &&
         std::any_of(cleaned.begin(), cleaned.end(), IsDigit);
}

std::optional<PhoneUri> PhoneLink::Call(std::string_view number) {
  std::string cleaned = Clean(number);
  if (!IsPlausible(cleaned)) return std::nullopt;
  // Only the link text is escaped: "*12-3#" gives "tel:%2A123%23", while Number() stays "*123#".
  return PhoneUri("tel:" + EscapeForUri(cleaned), cleaned);
}

std::optional<PhoneUri> PhoneLink::Text(std::string_view number, std::string_view body) {
  std::string cleaned = Clean(number);
  if (!IsPlausible(cleaned) || !IsKeyword(body)) return std::nullopt;
  std::string text = "sms:" + EscapeForUri(cleaned);
  if (!body.empty()) text += "?body=" + std::string(body);
  return PhoneUri(std::move(text), cleaned);
}

}  // namespace Platform
