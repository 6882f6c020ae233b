#pragma once

#include <optional>
#include <string_view>

#include "libs/localizations/Language.h"

namespace Morvane::Localizations {

// The language the user chose on the language screen, kept under "language" as the enumeration
// name ("Spanish"). It is written straight to the preferences store and flushed at once, so the
// choice survives a crash right after it was made.
class LanguageRepository {
 public:
  static constexpr std::string_view kKey = "language";

  // None when the user never chose. A stored value that is not a language name (only Save
  // writes the key, so this means outside damage) is logged and read as no choice.
  std::optional<Language> Get() const;
  void Save(Language language) const;
};

}  // namespace Morvane::Localizations
