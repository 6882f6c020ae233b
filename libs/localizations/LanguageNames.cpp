/*
 * Converts between Language values and their names. ToName and ParseLanguage read kNames in
 * opposite directions by position, so its order must follow the enumeration and "Unknown" must
 * stay last. GetLanguageName looks in the shorter kDisplayNames first and falls back to ToName.
 */
#include "libs/localizations/LanguageNames.h"

#include <array>
#include <cctype>

namespace Morvane::Localizations {
namespace {

// Indexed by the enumeration value.
constexpr std::array<std::string_view, 43> kNames = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
};

struct DisplayName {
  Language language;
  std::string_view name;
};

// The first letter of the Russian name is the Latin capital P; the table keeps it as shipped so
// that the language screen looks the same as it always has.
constexpr std::array<DisplayName, 11> kDisplayNames = {{
    {Language::Spanish, "Español"},
    {Language::English, "English"},
    {Language::Indonesian, "Bahasa Indonesia"},
    {Language::Polish, "Polskie"},
    {Language::French, "Français"},
    {Language::Dutch, "Nederlands"},
    {Language::Russian, "P\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9"},
    {Language::Italian, "Italiano"},
    {Language::German, "Deutsche"},
    {Language::Turkish, "Türk"},
    {Language::Portuguese, "Português"},
}};

// Compares byte by byte, which is enough for the plain ASCII names in kNames.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Besides settling unequal lengths, this keeps b[i] in range in the loop below.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string_view ToName(Language language) {
  // A negative value would turn into a very large index here, so the single upper bound check
  // below covers both ends and gives "Unknown".
  const auto index = static_cast<size_t>(language);
  return index < kNames.size() ? kNames[index] : kNames.back();
}

std::optional<Language> ParseLanguage(std::string_view name, NameCase nameCase) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    const bool same =
        nameCase == NameCase::Ignore ? EqualsIgnoringCase(kNames[i], name) : kNames[i] == name;
    // The position is the enumeration value: a match on "Arabic" at position 1 gives the Language
    // with value 1. "Unknown" is in the table too, so that text yields a language and not nullopt.
    if (same) return static_cast<Language>(i);
  }
  return std::nullopt;
}

std::string_view GetLanguageName(Language language) {
  for (const DisplayName& entry : kDisplayNames) {
    if (entry.language == language) return entry.name;
  }
  // Reached by languages without a row above, for example Czech, which shows as "Czech".
  return ToName(language);
}

}  // namespace Morvane::Localizations
