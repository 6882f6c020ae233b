/*
 * Checks the shipped phrase table against the key inventory and against the rules its texts must
 * follow. The fixture loads both afresh for each test. One test proves that table and inventory
 * hold the same keys in the same order, and others build on that by walking just one of the two.
 * Placeholders is shared by the checks on format patterns, while NaturalLess serves the order
 * within a feature. Texts are handled as UTF-8 bytes, which is why several checks look at byte
 * values above 0x7f.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "libs/localizations/LanguageNames.h"
#include "platform/resources/Resources.h"
#include "tests/resources/PhraseTable.h"

namespace Tidewell::Testing {
namespace {

using Morvane::Localizations::Language;
using Morvane::Localizations::Phrase;
using Morvane::Localizations::Phrases;

constexpr Language kLanguages[] = {Language::English, Language::Spanish};

// GoogleTest makes a new fixture object for each test, so no test sees another's changes. A logged
// parse error fails only the test that looks at errorLines; the others go on with whatever was
// parsed. A missing inventory throws from SetUp and so fails whichever test is being set up.
class ShippedPhraseTable : public ::testing::Test {
 protected:
  void SetUp() override {
    phrases = LoadShippedPhrases(errorLines);
    inventory = LoadInventory();
  }
  std::vector<std::string> errorLines;
  Phrases phrases;
  std::vector<InventoryKey> inventory;
};

// In the default C locale only ASCII letters change, and the bytes of a letter such as "ñ" pass
// through as they are. The cast to unsigned char is needed because std::tolower is undefined for
// negative values other than EOF.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The placeholders of a composite-format text ("{0}"), or no value when the text is not a valid
// pattern: any brace that is neither a doubled literal brace nor a plain index.
std::optional<std::set<std::string>> Placeholders(const std::string& text) {
  std::set<std::string> found;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{' || text[i] == '}') {
      // Skips both halves of a doubled brace. "{{0}}" therefore gives an empty set, not "{0}": the
      // digit between the pairs is ordinary text.
      if (i + 1 < text.size() && text[i + 1] == text[i]) {
        ++i;
        continue;
      }
      if (text[i] == '}') return std::nullopt;
      const size_t close = text.find('}', i);
      // "{}" has to be refused here, because all_of below is true for an empty index.
      if (close == std::string::npos || close == i + 1) return std::nullopt;
      const std::string index = text.substr(i + 1, close - i - 1);
      if (!std::all_of(index.begin(), index.end(), [](char c) { return std::isdigit(c); })) {
        return std::nullopt;
      }
      // Kept with its braces, and in a set, so order and repetition don't count: "{1} of {0}, {0}"
      // gives "{0}" and "{1}". A translation may thus reorder or repeat its arguments.
      found.insert(text.substr(i, close - i + 1));
      // Continues after the closing brace, which would otherwise be met next and rejected as a
      // lone one.
      i = close;
    }
  }
  return found;
}

// Digit runs compare as numbers, so quote_2 comes before quote_10.
bool NaturalLess(const std::string& a, const std::string& b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (std::isdigit(static_cast<unsigned char>(a[i])) &&
        std::isdigit(static_cast<unsigned char>(b[j]))) {
      // Both runs are measured to their ends before comparing. For quote_2 and quote_10 the common
      // "quote_" is passed first, then 2 < 10 decides, where comparing characters would put '1'
      // before '2'. Equal numbers move both positions past their runs, whose lengths can differ,
      // as in 02 and 2.
      size_t ei = i, ej = j;
      while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
      while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
      const unsigned long x = std::stoul(a.substr(i, ei - i)), y = std::stoul(b.substr(j, ej - j));
      if (x != y) return x < y;
      i = ei;
      j = ej;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i;
      ++j;
    }
  }
  // One key has run out, so the one with less left comes first: "mood" before "mood_2". Two
  // identical keys give 0 < 0, which is false, so the order is strict and a repeated neighbour
  // fails the sorting test.
  return a.size() - i < b.size() - j;
}

TEST_F(ShippedPhraseTable, ParsesWithoutErrorsUnderTheSupportedLanguageHeader) {
  // The streamed part is evaluated only when the check fails, so front() is never called on an
  // empty vector.
  EXPECT_TRUE(errorLines.empty()) << errorLines.front();
  const std::string text = *Platform::Resources::LoadText("Morvane/LocalizationFile");
  // The whole first line is compared, so an added, renamed or reordered column fails too.
  EXPECT_EQ(text.substr(0, text.find('\n')), "ID\tEnglish\tSpanish");
  EXPECT_EQ(text.find('\r'), std::string::npos) << "the shipped table uses LF line ends";
}

TEST_F(ShippedPhraseTable, KeysAreUniqueEvenIgnoringLetterCase) {
  // Lookups lower-case both sides, so keys differing only in case would hide one another.
  std::set<std::string> seen;
  for (const Phrase& phrase : phrases.GetList()) {
    EXPECT_TRUE(seen.insert(Lower(phrase.GetId())).second) << "duplicate key " << phrase.GetId();
  }
}

TEST_F(ShippedPhraseTable, EveryInventoryKeyHasBothTextsWithTheSamePlaceholders) {
  ASSERT_FALSE(inventory.empty());
  for (const InventoryKey& entry : inventory) {
    const Phrase* phrase = FindPhrase(phrases, entry.key);
    // An assertion that ends the test, since the pointer is dereferenced next. The checks below
    // let the loop go on and report more keys in one run.
    ASSERT_NE(phrase, nullptr) << "missing key " << entry.key;
    const std::string& english = phrase->GetTranslation(Language::English);
    const std::string& spanish = phrase->GetTranslation(Language::Spanish);
    EXPECT_FALSE(english.empty()) << entry.key;
    EXPECT_FALSE(spanish.empty()) << entry.key;
    // Two invalid patterns would both give no value and compare equal. That each text is valid is
    // left to TextsAreValidFormatPatternsThatSurviveASpreadsheet.
    EXPECT_EQ(Placeholders(english), Placeholders(spanish)) << entry.key;
  }
}

TEST_F(ShippedPhraseTable, HoldsExactlyTheInventoryKeysGroupedByFeatureAndSortedInEachGroup) {
  std::vector<std::string> tableKeys, inventoryKeys;
  for (const Phrase& phrase : phrases.GetList()) tableKeys.push_back(phrase.GetId());
  for (const InventoryKey& entry : inventory) inventoryKeys.push_back(entry.key);
  // Comparing vectors covers order as well as content, so what the loop below finds about the
  // inventory's order holds for the table too.
  EXPECT_EQ(tableKeys, inventoryKeys);

  std::set<std::string> closedFeatures;
  for (size_t i = 0; i < inventory.size(); ++i) {
    EXPECT_FALSE(inventory[i].feature.empty()) << inventory[i].key;
    const bool sameGroup = i > 0 && inventory[i].feature == inventory[i - 1].feature;
    if (sameGroup) {
      EXPECT_TRUE(NaturalLess(inventory[i - 1].key, inventory[i].key))
          << inventory[i - 1].key << " should come after " << inventory[i].key;
    } else {
      // A feature is closed once another one follows it. With features A, A, B, A, the third line
      // closes A, and the fourth finds A among the closed ones and fails as a split group.
      if (i > 0) closedFeatures.insert(inventory[i - 1].feature);
      EXPECT_FALSE(closedFeatures.count(inventory[i].feature))
          << "feature " << inventory[i].feature << " is split at " << inventory[i].key;
    }
  }
}

TEST_F(ShippedPhraseTable, TextsAreValidFormatPatternsThatSurviveASpreadsheet) {
  for (const Phrase& phrase : phrases.GetList()) {
    for (Language language : kLanguages) {
      const std::string& text = phrase.GetTranslation(language);
      const std::string where = phrase.GetId() + " (" + std::string(ToName(language)) + ")";
      EXPECT_TRUE(Placeholders(text).has_value()) << where << ": " << text;
      // A spreadsheet quotes a cell that holds a double quote, which this format cannot read.
      EXPECT_EQ(text.find('"'), std::string::npos) << where;
      // An empty text passes here, and the test for it comes first because front() and back() are
      // undefined on an empty string.
      EXPECT_FALSE(!text.empty() && (std::isspace(static_cast<unsigned char>(text.front())) ||
                                     std::isspace(static_cast<unsigned char>(text.back()))))
          << where << " has white space at an end, which the writer would drop";
    }
  }
}

TEST_F(ShippedPhraseTable, KeysThatTakeAnArgumentCarryItsPlaceholder) {
  const char* keys[] = {"x_seconds",
                        "level_x",
                        "draw_a_x",
                        "entries_x",
                        "journal_date_x",
                        "journal_harm_x",
                        "journal_difficulty_x",
                        "journal_feelings_x",
                        "journal_concerns_x",
                        "journal_notes_x",
                        "recovery_passcode_message",
                        "recovery_passcode_body",
                        "version"};
  for (const char* key : keys) {
    const Phrase* phrase = FindPhrase(phrases, key);
    ASSERT_NE(phrase, nullptr) << key;
    // The set must match exactly, so a text with no placeholder, with a further index such as
    // "{1}", or with an invalid pattern fails. English is enough here: the inventory test compares
    // its placeholders with the Spanish ones.
    EXPECT_EQ(Placeholders(phrase->GetTranslation(Language::English)), std::set<std::string>{"{0}"})
        << key;
  }
}

// Title-casing puts a space before every later capital letter, so "Not Bad" would show as
// "Not  Bad" and "¿Quitar" as "¿ Quitar".
TEST_F(ShippedPhraseTable, TitleCasedTextsHaveNoLaterCapitalLetters) {
  for (const InventoryKey& entry : inventory) {
    if (!entry.titleCased) continue;
    const Phrase* phrase = FindPhrase(phrases, entry.key);
    ASSERT_NE(phrase, nullptr) << entry.key;
    for (Language language : kLanguages) {
      const std::string& text = phrase->GetTranslation(language);
      // Starts at the second byte, since the first letter may be a capital. An accented first
      // capital passes as well: "É" is 0xc3 0x89, and index 1 then holds 0x89, which matches
      // neither case below.
      for (size_t i = 1; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool asciiCapital = c >= 'A' && c <= 'Z';
        // In UTF-8, 0xc3 followed by 0x80 to 0x9e covers the capitals from "À" to "Þ". The small
        // letters lie above that: "é" is 0xc3 0xa9 and is let through.
        const bool latinCapital = c == 0xc3 && i + 1 < text.size() &&
                                  static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                                  static_cast<unsigned char>(text[i + 1]) <= 0x9e;
        EXPECT_FALSE(asciiCapital || latinCapital) << entry.key << ": " << text;
      }
      // rfind with position 0 can match only at the start, so it returns 0 for a text that begins
      // with "¿" and npos otherwise. This also catches "¿quitar", which has no capital for the
      // loop to find.
      EXPECT_NE(text.rfind("\xc2\xbf", 0), 0u) << entry.key << " starts with an opening mark";
      EXPECT_NE(text.rfind("\xc2\xa1", 0), 0u) << entry.key << " starts with an opening mark";
    }
  }
}

// Words that can hurt someone in distress: method or injury words, and labels that shame.
TEST_F(ShippedPhraseTable, NoTextUsesWordsThatCanHurt) {
  // Entries match as whole words, so "scar" does not cover "scars" and each form needs its own
  // line. They must be lower case, as the texts are lowered first, and they go into a regular
  // expression unescaped.
  const char* words[] = {"attention-seeking",
                         "attention seeking",
                         "cutter",
                         "cutting",
                         "cut",
                         "relapse",
                         "blade",
                         "razor",
                         "knife",
                         "blood",
                         "bleed",
                         "wound",
                         "scar",
                         "scars",
                         "suicide",
                         "suicidal",
                         "kill",
                         "die",
                         "dying",
                         "dead",
                         "death",
                         "pills",
                         "overdose",
                         "burn",
                         "weak",
                         "selfish",
                         "failure",
                         "failed",
                         "pathetic",
                         "crazy",
                         "should have",
                         "your fault",
                         "cortes",
                         "cortar",
                         "cuchilla",
                         "navaja",
                         "sangre",
                         "herida",
                         "heridas",
                         "cicatriz",
                         "cicatrices",
                         "suicidio",
                         "matar",
                         "morir",
                         "muerte",
                         "muerto",
                         "pastillas",
                         "quemar",
                         "débil",
                         "egoísta",
                         "fracaso",
                         "recaída",
                         "loco",
                         "loca",
                         "tu culpa"};
  // Compiled once, before the loops, because building a std::regex is costly and each pattern is
  // used on every text.
  std::vector<std::pair<std::string, std::regex>> patterns;
  for (const char* word : words) {
    patterns.emplace_back(
        word, std::regex(std::string("[^a-z\\x80-\\xff]") + word + "[^a-z\\x80-\\xff]"));
  }
  for (const Phrase& phrase : phrases.GetList()) {
    for (Language language : kLanguages) {
      // The patterns consume a character on both sides, so without the added spaces a word at the
      // very start or end of a text would be missed.
      const std::string text =
          std::string(1, ' ').append(Lower(phrase.GetTranslation(language))).append(" ");
      for (const auto& [word, pattern] : patterns) {
        EXPECT_FALSE(std::regex_search(text, pattern))
            << phrase.GetId() << " uses \"" << word << "\"";
      }
    }
  }
}

}  // namespace
}  // namespace Tidewell::Testing
