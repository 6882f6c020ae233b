#pragma once

#include <string_view>
#include <vector>

#include "libs/localizations/Language.h"

namespace Morvane::Localizations {

// Which languages the app offers and which one it falls back to. The order of
// supportedLanguages is the order of the language screen and of the columns SaveTsv writes.
//
// The resource is a small text file of "name = value" lines ("#" starts a comment line):
//   defaultLanguage = English
//   supportedLanguages = English, Spanish
struct LocalizationSettings {
  static constexpr std::string_view kResourcePath = "Morvane/LocalizationSettings";

  Language defaultLanguage = Language::English;
  std::vector<Language> supportedLanguages = {Language::English};

  // Read anew on every call; a missing resource gives English alone.
  // Throws LocalizationFileError for an unknown setting or language name.
  static LocalizationSettings Load();
  static LocalizationSettings Parse(std::string_view text);
};

}  // namespace Morvane::Localizations
