#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// A "tel:" or "sms:" link that passed the one check every dialled or texted number goes through.
// Only PhoneLink's own builders make one, so code that opens a link cannot be handed a text that
// came straight from a contact file, a stored value or a typed field.
class PhoneUri {
 public:
  const std::string& Text() const { return text_; }
  // The number as it will be dialled, without the scheme or a message body.
  const std::string& Number() const { return number_; }

 private:
  friend class PhoneLink;
  PhoneUri(std::string text, std::string number)
      : text_(std::move(text)), number_(std::move(number)) {}
  std::string text_;
  std::string number_;
};

// Builds the links for calling and texting a number.
//
// A number is cleaned of spaces and hyphens and nothing else; what is left must look like
// something a dialler can take: 1 to 32 characters, only digits and + * # ( ) ., with at least one
// digit. Anything else (letters, control characters, "?", ";", "/", a second scheme) gives no
// link, so no outside text can choose what is opened.
class PhoneLink {
 public:
  static constexpr size_t kMaxLength = 32;

  // The number with every space and hyphen removed.
  static std::string Clean(std::string_view number);
  // Whether an already cleaned number may be dialled.
  static bool IsPlausible(std::string_view cleaned);

  // "tel:" and the cleaned number.
  static std::optional<PhoneUri> Call(std::string_view number);
  // "sms:" and the cleaned number, with `body` as the first message when it is given. The body is
  // a keyword of letters and digits (a crisis text line's "SHOUT"); any other body gives no link.
  static std::optional<PhoneUri> Text(std::string_view number, std::string_view body = {});
};

}  // namespace Platform
