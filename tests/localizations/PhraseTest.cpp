/*
 * Checks how a Phrase stores its translations: as an ordered list in which setting a language
 * again replaces the text in place. A language that is not in the list reads as the empty string.
 */
#include <gtest/gtest.h>

#include "libs/localizations/Phrase.h"

namespace Morvane::Localizations {
namespace {

TEST(Phrase, SetTranslationReplacesTheFirstOfItsLanguageOrAppends) {
  Phrase phrase("yes");
  EXPECT_EQ(phrase.GetTranslation(Language::English), "");
  phrase.SetTranslation("Yes", Language::English);
  phrase.SetTranslation("Sí", Language::Spanish);
  // The second English text takes over the first slot, so the list keeps two entries with English
  // still in front.
  phrase.SetTranslation("Yes!", Language::English);
  ASSERT_EQ(phrase.GetTranslations().size(), 2u);
  EXPECT_EQ(phrase.GetTranslations()[0].GetLanguage(), Language::English);
  EXPECT_EQ(phrase.GetTranslation(Language::English), "Yes!");
  EXPECT_EQ(phrase.GetTranslation(Language::Spanish), "Sí");
  EXPECT_EQ(phrase.GetTranslation(Language::French), "");
}

TEST(Phrase, EditorPhraseHasOneEmptyTranslationPerSupportedLanguageInOrder) {
  // The flag passed here is what IsFolded returns.
  Phrase phrase({Language::Spanish, Language::English}, true);
  ASSERT_EQ(phrase.GetTranslations().size(), 2u);
  EXPECT_EQ(phrase.GetTranslations()[0].GetLanguage(), Language::Spanish);
  EXPECT_EQ(phrase.GetTranslations()[1].GetLanguage(), Language::English);
  EXPECT_EQ(phrase.GetTranslation(Language::English), "");
  EXPECT_TRUE(phrase.IsFolded());
}

}  // namespace
}  // namespace Morvane::Localizations
