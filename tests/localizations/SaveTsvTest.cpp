/*
 * Checks SaveTsv: Build turns phrases into canonical tab-separated text, and Execute writes that
 * text over a file. The result has to be readable by LoadTsv, so line breaks and tabs inside a
 * text cannot be written as they are.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "libs/localizations/LoadTsv.h"
#include "libs/localizations/SaveTsv.h"

namespace Morvane::Localizations {
namespace {

const std::vector<Language> kColumns = {Language::English, Language::Spanish};

Phrase Make(std::string id, std::string english, std::string spanish) {
  // The phrase starts with an empty translation for each column, and the calls below replace those
  // in place.
  Phrase phrase(kColumns, false);
  phrase.SetId(std::move(id));
  phrase.SetTranslation(std::move(english), Language::English);
  phrase.SetTranslation(std::move(spanish), Language::Spanish);
  return phrase;
}

TEST(SaveTsv, WritesTheCanonicalForm) {
  // Covers each change made on writing: trailing spaces go, CR LF and LF both become a written \n,
  // the line break at the end is dropped, and the tab turns into a space.
  const Phrases phrases({Make("yes", "Yes  ", "Sí"), Make("lines", "one\r\ntwo\nthree\n", "a\tb")});
  EXPECT_EQ(SaveTsv::Build(phrases, kColumns),
            "ID\tEnglish\tSpanish\n"
            "yes\tYes\tSí\n"
            "lines\tone\\ntwo\\nthree\ta b\n");
}

TEST(SaveTsv, WhatItWritesReadsBackToTheSamePhrases) {
  // These texts have no tabs or trailing blanks, which would not survive the round trip.
  const Phrases phrases(
      {Make("a", "First\nline", "Primera\nlínea"), Make("x_seconds", "{0} s", "{0} s")});
  const Phrases read = LoadTsv::Parse(SaveTsv::Build(phrases, kColumns));
  ASSERT_EQ(read.GetList().size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(read.GetList()[i].GetId(), phrases.GetList()[i].GetId());
    for (Language language : kColumns) {
      EXPECT_EQ(read.GetList()[i].GetTranslation(language),
                phrases.GetList()[i].GetTranslation(language));
    }
  }
}

TEST(SaveTsv, ExecuteReplacesTheFileWhole) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tidewell-savetsv-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "LocalizationFile.txt";
  // A tail of this longer text would show if the file were overwritten without being cut.
  std::ofstream(file) << "old content that is longer than the new one\n";

  SaveTsv().Execute(Phrases({Make("yes", "Yes", "Sí")}), file, kColumns);

  std::ifstream stream(file, std::ios::binary);
  std::stringstream text;
  text << stream.rdbuf();
  EXPECT_EQ(text.str(), "ID\tEnglish\tSpanish\nyes\tYes\tSí\n");
  // No temporary file may remain beside the table.
  EXPECT_FALSE(std::filesystem::exists(folder / "LocalizationFile.txt.tmp"));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Morvane::Localizations
