/*
 * Saves the chosen language by name and reads it back; empty or unreadable text counts as no
 * choice.
 */
#include "libs/localizations/LanguageRepository.h"

#include <string>

#include "core/log/Log.h"
#include "libs/localizations/LanguageNames.h"
#include "libs/storage/StorageService.h"

namespace Morvane::Localizations {

std::optional<Language> LanguageRepository::Get() const {
  const std::string stored = Storage::StorageService::Store().GetString(kKey, "");
  // The empty default stands for a missing key. No language has an empty name, so this case
  // returns without the warning below.
  if (stored.empty()) return std::nullopt;
  std::optional<Language> language = ParseLanguage(stored, NameCase::Exact);
  if (!language) {
    Platform::Log::Warning("The stored language \"" + stored +
                           "\" is not a language name; using the device language");
  }
  return language;
}

void LanguageRepository::Save(Language language) const {
  Platform::PreferencesStore& store = Storage::StorageService::Store();
  store.SetString(kKey, ToName(language));
  store.Flush();
}

}  // namespace Morvane::Localizations
