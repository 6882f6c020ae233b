#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "libs/localizations/Language.h"
#include "libs/localizations/LocalizableText.h"
#include "libs/localizations/Phrases.h"
#include "libs/localizations/TextArgument.h"

namespace Morvane::Localizations {

// Every text the app shows, looked up by key in the current language. The service loads itself
// on first use (the phrase table, the supported languages, then the current language) and keeps
// that state for the life of the process; the table is parsed once.
//
// Keys match without regard to ASCII case and the first phrase of a key wins. A key with no
// phrase comes back as the key itself; a phrase with no text for the current language gives the
// empty string, never another language's text.
//
// Main thread only.
//
//   LocalizationService::GetText("x_seconds", 30);  // "30 seconds"
class LocalizationService {
 public:
  // The text run through composite formatting with `args` ("{0}", "{1}", doubled braces), also
  // when there are none, so "{{" always shows one brace.
  template <typename... Args>
  static std::string GetText(std::string_view key, const Args&... args) {
    return GetTextWith(key, {TextArgument(args)...});
  }
  static std::string GetTextWith(std::string_view key, const std::vector<std::string>& arguments);
  // A counted phrase, with `count` as {0}: the phrase "<key>_one" when the current language
  // uses its singular for `count` and the table has that phrase, else the phrase `key`.
  //   GetPluralText("entries_x", 1);  // "1 entry"; with 3, "3 entries"
  static std::string GetPluralText(std::string_view key, std::int64_t count);

  // The stored choice, else the device language; either one only when it is supported, else
  // the settings' default language.
  static Language GetApplicationLanguage();
  // Stores the choice (even an unsupported one), switches to GetApplicationLanguage() and
  // relabels the open screens.
  static void SetApplicationLanguage(Language language);
  // The language texts are currently looked up in.
  static Language GetCurrentLanguage();
  static void RefreshTexts();

  static std::string GetLanguageName(Language language);
  static const std::vector<Language>& GetSupportedLanguages();
  static void SetSupportedLanguages(std::vector<Language> languages);
  static std::vector<Language> LoadSupportedLanguages();
  static std::optional<Language> GetLastLanguage();
  static Language GetDeviceLanguage();

  // The registered labels that are currently active.
  static std::vector<LocalizableText*> GetLocalizableTexts();
  // Labels register while they exist; RefreshTexts reaches them through this list.
  static void AddLocalizableText(LocalizableText& text);
  static void RemoveLocalizableText(LocalizableText& text);
  // Grows by one on every language change, so a label that was hidden during a change can tell
  // that its text is stale when it is shown again.
  static std::uint64_t GetLanguageVersion();

  // Loads (again) from the shipped resources. Normally the first call does this by itself.
  static void Load();
  // Loads the shipped resources unless a table is loaded already: for a warm-up before the first
  // screen that needs a phrase.
  static void EnsureLoaded();
  // Loads the given table and languages instead of the resources, then picks the current
  // language as usual (for tests and tools).
  static void Load(Phrases phrases, std::vector<Language> supportedLanguages);
};

}  // namespace Morvane::Localizations
