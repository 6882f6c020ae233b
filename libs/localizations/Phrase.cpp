/*
 * Keeps the translations as a list that reading and writing both search from the front, so they
 * meet the same entry for a language.
 */
#include "libs/localizations/Phrase.h"

#include <utility>

namespace Morvane::Localizations {

Phrase::Phrase(std::string id) : id_(std::move(id)) {}

Phrase::Phrase(const std::vector<Language>& supportedLanguages, bool folded) : folded_(folded) {
  translations_.reserve(supportedLanguages.size());
  for (Language language : supportedLanguages) translations_.emplace_back(language, "");
}

const std::string& Phrase::GetTranslation(Language language) const {
  // The result is a reference, so the empty text must outlive the call.
  static const std::string kEmpty;
  for (const Localization& localization : translations_) {
    if (localization.GetLanguage() == language) return localization.GetText();
  }
  return kEmpty;
}

void Phrase::SetTranslation(std::string word, Language language) {
  for (Localization& localization : translations_) {
    if (localization.GetLanguage() == language) {
      localization.SetText(std::move(word));
      return;
    }
  }
  // A new language goes to the end, which leaves the existing column order alone.
  translations_.emplace_back(language, std::move(word));
}

}  // namespace Morvane::Localizations
