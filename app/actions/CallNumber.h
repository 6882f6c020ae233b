#pragma once

#include <string>
#include <string_view>

namespace Application::Core::Actions {

// Calls or texts a number through the one checked path (Platform::PhoneLink): the number is
// cleaned of spaces and hyphens and, when what is left is a plausible number, the dialler or the
// messages app gets the "tel:" or "sms:" link. A number that is not plausible opens nothing and a
// dialog says so. When no program on this device takes the link (a desktop without a phone), a
// dialog shows the name and the number with a copy button, so the person can dial from a phone.
class CallNumber {
 public:
  enum class Result { Opened, NotANumber, ShownToCopy };

  // `name` titles the copy sheet; it never reaches the link.
  Result Execute(std::string_view name, std::string_view number) const;
  // A text to `number`, with `keyword` as the first message when it is not empty.
  Result Text(std::string_view name, std::string_view number, std::string_view keyword = {}) const;
};

}  // namespace Application::Core::Actions
