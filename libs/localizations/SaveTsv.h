#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "libs/localizations/Language.h"
#include "libs/localizations/Phrases.h"

namespace Morvane::Localizations {

// Writes the phrase table in the form LoadTsv reads, for tools that edit the texts. Each
// phrase's translations are written in the phrase's own order, so phrases made for the supported
// languages line up with the header.
class SaveTsv {
 public:
  // Replaces Morvane/LocalizationFile.txt in the first resource root, with the header columns of
  // the settings resource's supported languages.
  void Execute(const Phrases& phrases) const;
  void Execute(const Phrases& phrases, const std::filesystem::path& file,
               const std::vector<Language>& supportedLanguages) const;

  // The whole file as text: trailing white space is dropped from every text and each line break
  // becomes the two characters "\n". A tab inside a text would shift every later column of its
  // line, so it is written as a space.
  static std::string Build(const Phrases& phrases, const std::vector<Language>& supportedLanguages);
};

}  // namespace Morvane::Localizations
