#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "libs/localizations/LoadTsv.h"
#include "libs/localizations/SaveTsv.h"

namespace Morvane::Localizations {
namespace {

// Two copies of one version of the phrase table: as this project writes it, and as a spreadsheet
// program saved it again after an import with every column typed as text (tab-separated, UTF-8,
// CR LF line ends).
std::string Fixture(const std::string& name) {
  const std::filesystem::path file =
      std::filesystem::path(TIDEWELL_SOURCE_DIR) / "tests/resources/fixtures" / name;
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

TEST(SpreadsheetRoundTrip, ATableSavedByASpreadsheetLoadsToTheSamePhrases) {
  const std::string original = Fixture("LocalizationFile.original.txt");
  const std::string spreadsheet = Fixture("LocalizationFile.spreadsheet.txt");
  ASSERT_FALSE(original.empty());
  ASSERT_NE(spreadsheet.find("\r\n"), std::string::npos);

  const Phrases expected = LoadTsv::Parse(original);
  const Phrases loaded = LoadTsv::Parse(spreadsheet);
  ASSERT_EQ(loaded.GetList().size(), expected.GetList().size());
  for (size_t i = 0; i < expected.GetList().size(); ++i) {
    const Phrase& want = expected.GetList()[i];
    const Phrase& got = loaded.GetList()[i];
    ASSERT_EQ(got.GetId(), want.GetId());
    for (Language language : {Language::English, Language::Spanish}) {
      EXPECT_EQ(got.GetTranslation(language), want.GetTranslation(language)) << want.GetId();
    }
  }
  // Writing it back gives the canonical file again, so such an edit leaves no stray changes.
  EXPECT_EQ(SaveTsv::Build(loaded, {Language::English, Language::Spanish}), original);
}

}  // namespace
}  // namespace Morvane::Localizations
