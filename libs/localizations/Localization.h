#pragma once

#include <string>
#include <utility>

#include "libs/localizations/Language.h"

namespace Morvane::Localizations {

// One translation of a phrase: the text of one language.
class Localization {
 public:
  Localization(Language language, std::string text) : language_(language), text_(std::move(text)) {}

  Language GetLanguage() const { return language_; }
  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

 private:
  Language language_;
  std::string text_;
};

}  // namespace Morvane::Localizations
