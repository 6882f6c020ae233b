#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "libs/localizations/Language.h"
#include "libs/localizations/Localization.h"

namespace Morvane::Localizations {

// One key of the phrase table with its translations, at most one per language.
class Phrase {
 public:
  explicit Phrase(std::string id);
  // Editor side: one empty translation per supported language, in that order, so that the columns
  // the writer produces line up with its header.
  Phrase(const std::vector<Language>& supportedLanguages, bool folded);

  const std::string& GetId() const { return id_; }
  void SetId(std::string id) { id_ = std::move(id); }

  // The text of the first translation of `language`; empty when the phrase has none.
  const std::string& GetTranslation(Language language) const;
  // Replaces the text of the first translation of `language`, or appends one.
  void SetTranslation(std::string word, Language language);

  const std::vector<Localization>& GetTranslations() const { return translations_; }

  // An editor display flag; never written to the file and never read at run time.
  bool IsFolded() const { return folded_; }
  void SetFolded(bool folded) { folded_ = folded; }

 private:
  std::string id_;
  std::vector<Localization> translations_;
  bool folded_ = false;
};

}  // namespace Morvane::Localizations
