/*
 * Checks the two kinds of language name: the enumeration name, which ParseLanguage can read back,
 * and the display name from GetLanguageName. Parsing is exact unless NameCase::Ignore is passed,
 * and an unknown or empty name gives nullopt rather than Language::Unknown.
 */
#include <gtest/gtest.h>

#include "libs/localizations/LanguageNames.h"

namespace Morvane::Localizations {
namespace {

TEST(LanguageNames, EveryNameReadsBackAsItsLanguage) {
  // The walk needs the enumeration to run from 0 without gaps and to end with Unknown; a language
  // placed after Unknown would not be checked.
  for (int value = 0; value <= static_cast<int>(Language::Unknown); ++value) {
    const auto language = static_cast<Language>(value);
    EXPECT_EQ(ParseLanguage(ToName(language)), language) << ToName(language);
  }
  EXPECT_EQ(ToName(Language::SerboCroatian), "SerboCroatian");
  EXPECT_EQ(ToName(Language::Spanish), "Spanish");
}

TEST(LanguageNames, HeaderNamesMatchWithoutRegardToCaseButStoredNamesMatchExactly) {
  EXPECT_EQ(ParseLanguage("english", NameCase::Ignore), Language::English);
  EXPECT_EQ(ParseLanguage("SPANISH", NameCase::Ignore), Language::Spanish);
  EXPECT_EQ(ParseLanguage("spanish"), std::nullopt);
  EXPECT_EQ(ParseLanguage("Klingon", NameCase::Ignore), std::nullopt);
  EXPECT_EQ(ParseLanguage(""), std::nullopt);
}

TEST(LanguageNames, DisplayNamesComeFromTheTableElseTheEnumerationName) {
  const struct {
    Language language;
    std::string_view name;
  } cases[] = {
      {Language::Spanish, "Español"},
      {Language::English, "English"},
      {Language::Indonesian, "Bahasa Indonesia"},
      {Language::German, "Deutsche"},
      {Language::Portuguese, "Português"},
      {Language::Japanese, "Japanese"},
      {Language::Unknown, "Unknown"},
  };
  for (const auto& c : cases) EXPECT_EQ(GetLanguageName(c.language), c.name);
  // Latin capital P, then Cyrillic letters.
  EXPECT_EQ(GetLanguageName(Language::Russian),
            "P\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9");
}

}  // namespace
}  // namespace Morvane::Localizations
