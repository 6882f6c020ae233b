/*
 * Serves texts in the current language from one process-wide State. The first call that needs the
 * phrases loads the table and the settings; lookups then go through an index of lower-cased keys,
 * and the text found is filled in by CompositeFormat. A language change saves the choice, works
 * out the language to use, raises the version and refreshes the active labels. State has no lock,
 * so calls must not overlap across threads.
 */
#include "libs/localizations/LocalizationService.h"

#include <algorithm>
#include <set>
#include <unordered_map>
#include <utility>

#include "core/log/Log.h"
#include "libs/localizations/CompositeFormat.h"
#include "libs/localizations/DeviceLanguage.h"
#include "libs/localizations/LanguageNames.h"
#include "libs/localizations/LanguageRepository.h"
#include "libs/localizations/LoadTsv.h"
#include "libs/localizations/LocalizationSettings.h"
#include "libs/localizations/PluralForm.h"
#include "libs/localizations/TextCase.h"

namespace Morvane::Localizations {
namespace {

struct State {
  bool loaded = false;
  Phrases phrases;
  // Lower-cased key to the position of its first phrase; the same answer as scanning the list
  // from the start, without lower-casing every key on every lookup.
  std::unordered_map<std::string, size_t> firstByKey;
  std::vector<Language> supportedLanguages;
  Language currentLanguage = Language::English;
  // Raised on each SetApplicationLanguage call, so a caller can compare it with an earlier value
  // to see whether its text may be out of date.
  std::uint64_t languageVersion = 0;
  // Not owned: a label must be removed before it is destroyed, or the next walk over the list uses
  // a dead pointer.
  std::vector<LocalizableText*> texts;
  // Keys whose faulty pattern was already reported, so a label redrawn often logs it once.
  std::set<std::string, std::less<>> reportedKeys;
};

State& TheState() {
  static auto* state = new State();
  return *state;
}

void Index(State& state) {
  state.firstByKey.clear();
  const std::vector<Phrase>& list = state.phrases.GetList();
  // emplace leaves an existing entry alone, so of two keys that differ only in case the earlier
  // phrase wins.
  for (size_t i = 0; i < list.size(); ++i)
    state.firstByKey.emplace(TextCase::Lower(list[i].GetId()), i);
}

State& Loaded() {
  State& state = TheState();
  if (!state.loaded) LocalizationService::Load();
  return state;
}

std::string Lookup(State& state, std::string_view key) {
  const auto found = state.firstByKey.find(TextCase::Lower(key));
  // An unknown key is returned as its own text, so a missing phrase shows up on the screen.
  if (found == state.firstByKey.end()) return std::string(key);
  return state.phrases.GetList()[found->second].GetTranslation(state.currentLanguage);
}

}  // namespace

void LocalizationService::Load() { Load(LoadTsv().Execute(), LoadSupportedLanguages()); }

void LocalizationService::EnsureLoaded() { Loaded(); }

void LocalizationService::Load(Phrases phrases, std::vector<Language> supportedLanguages) {
  State& state = TheState();
  state.phrases = std::move(phrases);
  // The index holds positions in the phrase list, so it has to be rebuilt whenever the list is
  // replaced.
  Index(state);
  state.supportedLanguages = std::move(supportedLanguages);
  state.reportedKeys.clear();
  // Set before GetApplicationLanguage, which comes back to Loaded() through GetSupportedLanguages;
  // with the flag still false that would load again without end.
  state.loaded = true;
  state.currentLanguage = GetApplicationLanguage();
}

std::string LocalizationService::GetTextWith(std::string_view key,
                                             const std::vector<std::string>& arguments) {
  State& state = Loaded();
  CompositeFormat::Result formatted = CompositeFormat::Format(Lookup(state, key), arguments);
  // The insertion succeeds only the first time, so a faulty key is logged once until the next Load
  // clears the set.
  if (!formatted.error.empty() && state.reportedKeys.insert(std::string(key)).second) {
    Platform::Log::Error("The text of \"" + std::string(key) +
                         "\" cannot be formatted: " + formatted.error);
  }
  return std::move(formatted.text);
}

std::string LocalizationService::GetPluralText(std::string_view key, std::int64_t count) {
  State& state = Loaded();
  std::string chosen(key);
  if (PluralFormOf(state.currentLanguage, count) == PluralForm::One) {
    std::string singular = chosen + "_one";
    // For the form One, "coins" becomes "coins_one" only if the table has that key; otherwise the
    // plain key is used, with the count as its argument either way.
    if (state.firstByKey.count(TextCase::Lower(singular)) != 0) chosen = std::move(singular);
  }
  return GetText(chosen, count);
}

Language LocalizationService::GetApplicationLanguage() {
  const std::optional<Language> chosen = GetLastLanguage();
  const Language language = chosen ? *chosen : GetDeviceLanguage();
  const std::vector<Language>& supported = GetSupportedLanguages();
  // An unsupported choice goes straight to the default: with Polish chosen, a Spanish device and
  // only English and Spanish supported, the result is the default language, not Spanish.
  if (std::find(supported.begin(), supported.end(), language) != supported.end()) return language;
  return LocalizationSettings::Load().defaultLanguage;
}

void LocalizationService::SetApplicationLanguage(Language language) {
  State& state = Loaded();
  LanguageRepository().Save(language);
  // Worked out again rather than assigned, since an unsupported language is saved but must not
  // become the current one.
  state.currentLanguage = GetApplicationLanguage();
  // Raised before the refresh, so labels that read the version while refreshing see the new one.
  ++state.languageVersion;
  RefreshTexts();
}

Language LocalizationService::GetCurrentLanguage() { return Loaded().currentLanguage; }

void LocalizationService::RefreshTexts() {
  // A refresh may build or destroy labels; only those still registered are touched.
  for (LocalizableText* text : GetLocalizableTexts()) {
    const std::vector<LocalizableText*>& live = TheState().texts;
    if (std::find(live.begin(), live.end(), text) != live.end()) text->Refresh();
  }
}

std::string LocalizationService::GetLanguageName(Language language) {
  return std::string(Localizations::GetLanguageName(language));
}

const std::vector<Language>& LocalizationService::GetSupportedLanguages() {
  return Loaded().supportedLanguages;
}

void LocalizationService::SetSupportedLanguages(std::vector<Language> languages) {
  // Replaces the list only; the current language stays until Load or SetApplicationLanguage works
  // it out again.
  Loaded().supportedLanguages = std::move(languages);
}

std::vector<Language> LocalizationService::LoadSupportedLanguages() {
  return LocalizationSettings::Load().supportedLanguages;
}

std::optional<Language> LocalizationService::GetLastLanguage() {
  return LanguageRepository().Get();
}

Language LocalizationService::GetDeviceLanguage() { return DeviceLanguage::Get(); }

std::vector<LocalizableText*> LocalizationService::GetLocalizableTexts() {
  // A separate list, so RefreshTexts can walk it while labels are added to or removed from the
  // registry.
  std::vector<LocalizableText*> active;
  for (LocalizableText* text : TheState().texts) {
    if (text->IsActiveText()) active.push_back(text);
  }
  return active;
}

void LocalizationService::AddLocalizableText(LocalizableText& text) {
  std::vector<LocalizableText*>& texts = TheState().texts;
  // Adding a label twice has no effect, so one removal is enough.
  if (std::find(texts.begin(), texts.end(), &text) == texts.end()) texts.push_back(&text);
}

void LocalizationService::RemoveLocalizableText(LocalizableText& text) {
  std::vector<LocalizableText*>& texts = TheState().texts;
  texts.erase(std::remove(texts.begin(), texts.end(), &text), texts.end());
}

// Does not trigger loading; the value is 0 until the first language change.
std::uint64_t LocalizationService::GetLanguageVersion() { return TheState().languageVersion; }

}  // namespace Morvane::Localizations
