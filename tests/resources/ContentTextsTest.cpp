/*
 * Checks the texts shipped with the game: that the expected keys exist in English and Spanish,
 * that none is empty, and that lengths stay within set bounds. The fixture loads the phrases anew
 * for each test, and Text turns a missing key or translation into a test failure. Numbered keys
 * are also tried one past the end, so an extra quote or page is noticed as well.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "libs/localizations/Language.h"
#include "tests/resources/PhraseTable.h"

namespace Tidewell::Testing {
namespace {

using Morvane::Localizations::Language;
using Morvane::Localizations::Phrase;
using Morvane::Localizations::Phrases;

struct StoryShape {
  int id;
  int pages;
};
// Story id and page count; adding or removing a page means changing its row here.
constexpr StoryShape kStories[] = {{1, 11}, {2, 6}, {3, 5}, {4, 5}, {5, 4}};
constexpr Language kLanguages[] = {Language::English, Language::Spanish};

class ShippedContent : public ::testing::Test {
 protected:
  void SetUp() override { phrases = LoadShippedPhrases(errorLines); }

  // The text of `key` in `language`, failing the test when the key or the text is missing.
  std::string Text(const std::string& key, Language language) {
    const Phrase* phrase = FindPhrase(phrases, key);
    if (phrase == nullptr) {
      // Not fatal, so a single run reports every missing key. The empty text returned may then
      // fail the caller's length checks too.
      ADD_FAILURE() << "missing key " << key;
      return "";
    }
    const std::string& text = phrase->GetTranslation(language);
    EXPECT_FALSE(text.empty()) << key;
    return text;
  }

  std::vector<std::string> errorLines;
  Phrases phrases;
};

size_t Words(const std::string& text) {
  std::istringstream stream(text);
  size_t count = 0;
  for (std::string word; stream >> word;) ++count;
  return count;
}

// Counts an end mark only before a space or at the end of the text. "Wait... Go!" has two
// sentences, since only the third dot counts, and the dot in "3.5" has none.
size_t Sentences(const std::string& text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool end = text[i] == '.' || text[i] == '!' || text[i] == '?';
    if (end && (i + 1 == text.size() || text[i + 1] == ' ')) ++count;
  }
  return count;
}

TEST_F(ShippedContent, NinetyNineShortQuotesInBothLanguages) {
  for (int id = 1; id <= 99; ++id) {
    const std::string key = "quote_" + std::to_string(id) + "_title";
    for (Language language : kLanguages) {
      const std::string text = Text(key, language);
      EXPECT_GE(Sentences(text), 1u) << key;
      EXPECT_LE(Sentences(text), 3u) << key << ": " << text;
    }
    // size() counts bytes, so a character outside ASCII uses up more than one of the 160.
    EXPECT_LE(Text(key, Language::English).size(), 160u) << key;
  }
  EXPECT_EQ(FindPhrase(phrases, "quote_100_title"), nullptr);
}

TEST_F(ShippedContent, StoriesHaveTheirTitlesAndExactlyTheirPagesOfReadAloudLength) {
  for (const StoryShape& story : kStories) {
    const std::string prefix = "story_" + std::to_string(story.id);
    for (Language language : kLanguages) {
      EXPECT_LE(Words(Text(prefix + "_title", language)), 5u) << prefix;
      for (int page = 1; page <= story.pages; ++page) {
        const std::string key = prefix + "_page_" + std::to_string(page);
        const size_t words = Words(Text(key, language));
        EXPECT_GE(words, 60u) << key;
        EXPECT_LE(words, 120u) << key;
      }
    }
    // Story 1 has 11 pages, so story_1_page_12 must not exist.
    EXPECT_EQ(FindPhrase(phrases, prefix + "_page_" + std::to_string(story.pages + 1)), nullptr);
  }
}

TEST_F(ShippedContent, TheGameHasATitleAndMissingNarrationHasANotice) {
  for (Language language : kLanguages) {
    // The result can be ignored because Text itself reports a missing key or an empty text.
    Text("game_1_title", language);
    Text("story_narration_missing", language);
  }
}

}  // namespace
}  // namespace Tidewell::Testing
