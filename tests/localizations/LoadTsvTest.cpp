/*
 * Checks LoadTsv::Parse, which turns tab-separated text into Phrases: the header assigns a
 * language to each column after the first, and each later line that is not blank becomes one
 * phrase. Faults in a line and faults in the header end differently: a line with too many columns
 * is logged and kept, while an unknown language in the header throws and yields no phrases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log/Log.h"
#include "libs/localizations/LoadTsv.h"
#include "libs/localizations/LocalizationFileError.h"

namespace Morvane::Localizations {
namespace {

// Collects error lines for the life of a test and puts the previous sink back.
class CapturedErrors {
 public:
  // The sink holds a pointer to this object, so the object has to stay where it was built until
  // the destructor has put the old sink back.
  CapturedErrors()
      : previous_(Platform::Log::SetSink([this](Platform::LogLevel level, std::string_view line) {
          if (level == Platform::LogLevel::Error) lines.emplace_back(line);
        })) {}
  ~CapturedErrors() { Platform::Log::SetSink(previous_); }
  // Declared before previous_, so the list already exists when the initializer of previous_
  // installs the sink that appends to it.
  std::vector<std::string> lines;

 private:
  Platform::Log::Sink previous_;
};

TEST(LoadTsv, ReadsKeysAndTextsInHeaderColumnOrder) {
  // Spanish comes first and "english" is in lower case, so a parser with a fixed column order or
  // exact header names would fail. The doubled backslash puts a backslash and an n into the table,
  // which the parser turns into a line feed.
  const Phrases phrases = LoadTsv::Parse(
      "ID\tSpanish\tenglish\n"
      "yes\tSí\tYes\n"
      "\n"
      "two_lines\tuno\\ndos\tone\\ntwo\n");
  const std::vector<Phrase>& list = phrases.GetList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].GetId(), "yes");
  EXPECT_EQ(list[0].GetTranslation(Language::English), "Yes");
  EXPECT_EQ(list[0].GetTranslation(Language::Spanish), "Sí");
  EXPECT_EQ(list[1].GetTranslation(Language::English), "one\ntwo");
  EXPECT_EQ(list[1].GetTranslation(Language::Spanish), "uno\ndos");
}

TEST(LoadTsv, CrLfLineEndsReadLikeLf) {
  const std::string lf = "ID\tEnglish\tSpanish\nyes\tYes\tSí\nno\tNo\tNo\n";
  std::string crlf;
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const Phrases a = LoadTsv::Parse(lf);
  const Phrases b = LoadTsv::Parse(crlf);
  ASSERT_EQ(b.GetList().size(), a.GetList().size());
  for (size_t i = 0; i < a.GetList().size(); ++i) {
    EXPECT_EQ(b.GetList()[i].GetId(), a.GetList()[i].GetId());
    EXPECT_EQ(b.GetList()[i].GetTranslation(Language::Spanish),
              a.GetList()[i].GetTranslation(Language::Spanish));
  }
  // The last column is where a carriage return would remain if only the line feed were cut off.
  EXPECT_EQ(b.GetList()[1].GetTranslation(Language::Spanish), "No");
}

TEST(LoadTsv, KeysAreKeptAsWrittenAndDuplicatesStayInFileOrder) {
  // The last line has no line end and must still become a phrase.
  const Phrases phrases = LoadTsv::Parse("ID\tEnglish\n Key \tfirst\nkey\tsecond\nkey\tthird");
  const std::vector<Phrase>& list = phrases.GetList();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].GetId(), " Key ");
  EXPECT_EQ(list[1].GetTranslation(Language::English), "second");
  EXPECT_EQ(list[2].GetTranslation(Language::English), "third");
}

TEST(LoadTsv, ShortLinesLeaveMissingLanguagesEmptyAndLongLinesLogAndKeepTheirColumns) {
  CapturedErrors errors;
  const Phrases phrases = LoadTsv::Parse(
      "ID\tEnglish\tSpanish\n"
      "short\tOnly English\n"
      "long\tYes\tSí\textra\tmore\n");
  const std::vector<Phrase>& list = phrases.GetList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].GetTranslation(Language::Spanish), "");
  EXPECT_EQ(list[1].GetTranslation(Language::English), "Yes");
  EXPECT_EQ(list[1].GetTranslation(Language::Spanish), "Sí");
  EXPECT_EQ(list[1].GetTranslations().size(), 2u);
  // The vector holds one entry, so the short line must not be logged; the report names the key of
  // the long line.
  EXPECT_EQ(errors.lines, std::vector<std::string>{"Failed to parse localization: long"});
}

TEST(LoadTsv, ALanguageNamedTwiceTakesTheLaterColumn) {
  const Phrases phrases = LoadTsv::Parse("ID\tEnglish\tEnglish\nyes\tfirst\tsecond\n");
  ASSERT_EQ(phrases.GetList().size(), 1u);
  EXPECT_EQ(phrases.GetList()[0].GetTranslation(Language::English), "second");
  // The later column replaces the text of the earlier one instead of adding a second English
  // translation.
  EXPECT_EQ(phrases.GetList()[0].GetTranslations().size(), 1u);
}

TEST(LoadTsv, AHeaderColumnThatNamesNoLanguageFailsTheWholeLoad) {
  EXPECT_THROW(LoadTsv::Parse("ID\tEnglish\tElvish\nyes\tYes\tYes\n"), LocalizationFileError);
}

TEST(LoadTsv, AnEmptyTextHasNoPhrases) {
  EXPECT_TRUE(LoadTsv::Parse("").GetList().empty());
  // A header followed by a blank line is a valid table without phrases, not an error.
  EXPECT_TRUE(LoadTsv::Parse("ID\tEnglish\r\n\r\n").GetList().empty());
}

}  // namespace
}  // namespace Morvane::Localizations
