/*
 * Checks LocalizationSettings::Parse on small texts and Load on the shipped settings. The format
 * has one "name = value" per line, and anything unknown in it throws LocalizationFileError instead
 * of being skipped.
 */
#include <gtest/gtest.h>

#include "libs/localizations/LocalizationFileError.h"
#include "libs/localizations/LocalizationSettings.h"

namespace Morvane::Localizations {
namespace {

TEST(LocalizationSettings, ParsesDefaultAndSupportedLanguagesInOrder) {
  const LocalizationSettings settings = LocalizationSettings::Parse(
      "# comment\r\n"
      "defaultLanguage = Spanish\r\n"
      "\r\n"
      "supportedLanguages = Spanish, English ,German\r\n");
  EXPECT_EQ(settings.defaultLanguage, Language::Spanish);
  EXPECT_EQ(settings.supportedLanguages,
            (std::vector<Language>{Language::Spanish, Language::English, Language::German}));
}

TEST(LocalizationSettings, UnknownNamesAreErrors) {
  EXPECT_THROW(LocalizationSettings::Parse("defaultLanguage = Elvish\n"), LocalizationFileError);
  // The trailing comma leaves an empty last name, which counts as an unknown language.
  EXPECT_THROW(LocalizationSettings::Parse("supportedLanguages = English, \n"),
               LocalizationFileError);
  // An unknown setting name fails even when its value is a valid language.
  EXPECT_THROW(LocalizationSettings::Parse("fallback = English\n"), LocalizationFileError);
}

TEST(LocalizationSettings, TheShippedSettingsOfferEnglishThenSpanishWithEnglishAsDefault) {
  const LocalizationSettings settings = LocalizationSettings::Load();
  EXPECT_EQ(settings.defaultLanguage, Language::English);
  EXPECT_EQ(settings.supportedLanguages,
            (std::vector<Language>{Language::English, Language::Spanish}));
}

}  // namespace
}  // namespace Morvane::Localizations
