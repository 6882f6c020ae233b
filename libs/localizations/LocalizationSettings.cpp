/*
 * Turns the settings resource into a LocalizationSettings value. Parse takes the text apart line
 * by line, splits each line at its first equals sign and hands the value to LanguageNamed or
 * LanguageList, which throw on a name that ParseLanguage does not know. A setting that no line
 * mentions keeps its default from the struct, so an empty text is valid.
 */
#include "libs/localizations/LocalizationSettings.h"

#include <optional>
#include <string>

#include "libs/localizations/LanguageNames.h"
#include "libs/localizations/LocalizationFileError.h"
#include "platform/resources/Resources.h"

namespace Morvane::Localizations {
namespace {

std::string_view Trim(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

Language LanguageNamed(std::string_view name) {
  std::optional<Language> language = ParseLanguage(Trim(name));
  if (!language) {
    throw LocalizationFileError("Unknown language in the localisation settings: \"" +
                                std::string(name) + "\"");
  }
  return *language;
}

std::vector<Language> LanguageList(std::string_view value) {
  // Every part between commas must name a language, so a stray comma is reported too.
  std::vector<Language> languages;
  while (true) {
    const size_t comma = value.find(',');
    // Without a comma substr takes the whole rest, so the last name needs no case of its own.
    // "English, Spanish" gives "English" and then " Spanish", whose leading space LanguageNamed
    // trims.
    languages.push_back(LanguageNamed(value.substr(0, comma)));
    if (comma == std::string_view::npos) return languages;
    value.remove_prefix(comma + 1);
  }
}

}  // namespace

LocalizationSettings LocalizationSettings::Load() {
  std::optional<std::string> text = Platform::Resources::LoadText(kResourcePath);
  return text ? Parse(*text) : LocalizationSettings();
}

LocalizationSettings LocalizationSettings::Parse(std::string_view text) {
  LocalizationSettings settings;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = Trim(text.substr(0, end));
    // The last line may lack a line break. npos + 1 would wrap to 0 and remove nothing, and the
    // loop would never end.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == '#') continue;
    const size_t equals = line.find('=');
    const std::string_view name = Trim(line.substr(0, equals));
    const std::string_view value =
        equals == std::string_view::npos ? "" : Trim(line.substr(equals + 1));
    if (name == "defaultLanguage") {
      settings.defaultLanguage = LanguageNamed(value);
    } else if (name == "supportedLanguages") {
      // A repeated setting replaces the earlier list rather than adding to it.
      settings.supportedLanguages = LanguageList(value);
    } else {
      throw LocalizationFileError("Unknown localisation setting: \"" + std::string(name) + "\"");
    }
  }
  return settings;
}

}  // namespace Morvane::Localizations
