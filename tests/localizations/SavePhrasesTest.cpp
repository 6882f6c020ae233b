/*
 * Checks SavePhrases, which reads a table file and writes it back in one canonical form, and the
 * command line option that runs it. The tests work on files in a temporary folder and compare them
 * byte for byte. A file that cannot be read as a table ends in an error before anything is
 * written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "libs/localizations/LocalizationFileError.h"
#include "libs/localizations/SavePhrases.h"
#include "tests/support/TemporaryFolder.h"

namespace Morvane::Localizations {
namespace {

const std::vector<Language> kSupported = {Language::English, Language::Spanish};

std::string Read(const std::filesystem::path& file) {
  // Binary mode keeps carriage returns visible to the comparison on platforms that would otherwise
  // translate line ends.
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

void Write(const std::filesystem::path& file, const std::string& text) {
  // The stream is a temporary, so the file is flushed and closed when this statement ends and can
  // be read at once.
  std::ofstream(file, std::ios::binary) << text;
}

// A hand-edited table: Spanish before English, CR LF, a short line, trailing spaces and a
// language the app does not offer yet.
TEST(SavePhrases, RewritesAHandEditedTableInTheCanonicalForm) {
  TestSupport::TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "LocalizationFile.txt";
  Write(file,
        "key\tSpanish\tFrench\tEnglish\r\n"
        "yes\tSí \tOui\tYes\r\n"
        "\r\n"
        "short\tSolo español\r\n"
        "lines\tuno\\ndos\tun\tone\\ntwo\r\n");
  SavePhrases().Execute(file, kSupported);
  // The first header cell becomes "ID", the supported languages come first in their own order, and
  // French follows instead of being lost. The short line is filled up with empty cells to the full
  // number of columns, and "Sí " loses its trailing space.
  EXPECT_EQ(Read(file),
            "ID\tEnglish\tSpanish\tFrench\n"
            "yes\tYes\tSí\tOui\n"
            "short\t\tSolo español\t\n"
            "lines\tone\\ntwo\tuno\\ndos\tun\n");
}

TEST(SavePhrases, TheShippedTableIsAlreadyCanonical) {
  TestSupport::TemporaryFolder folder;
  const std::filesystem::path shipped = "resources/Morvane/LocalizationFile.txt";
  ASSERT_TRUE(std::filesystem::exists(shipped)) << "run from the project root";
  const std::filesystem::path copy = folder.Path() / "LocalizationFile.txt";
  // Works on a copy, so the test does not rewrite the shipped table.
  std::filesystem::copy_file(shipped, copy);
  SavePhrases().Execute(copy, kSupported);
  EXPECT_EQ(Read(copy), Read(shipped));
}

TEST(SavePhrases, AMissingOrEmptyFileIsAnErrorAndNothingIsWritten) {
  TestSupport::TemporaryFolder folder;
  EXPECT_THROW(SavePhrases().Execute(folder.Path() / "absent.txt", kSupported),
               LocalizationFileError);
  // A failed run must not leave a new file behind.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "absent.txt"));
  const std::filesystem::path empty = folder.Path() / "empty.txt";
  Write(empty, "");
  EXPECT_THROW(SavePhrases().Execute(empty, kSupported), LocalizationFileError);
  // The empty file has to stay empty and not gain a header.
  EXPECT_EQ(Read(empty), "");
}

TEST(SavePhrases, TheCommandRunsOnlyWithItsOptionAndReportsProblems) {
  TestSupport::TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "table.txt";
  Write(file, "ID\tEnglish\tSpanish\nyes\tYes \tSí\n");
  std::ostringstream errors;
  // Without its option the command returns no exit code at all, which tells the caller that it did
  // not run.
  EXPECT_EQ(SavePhrases::RunCommand({"--headless"}, errors), std::nullopt);
  EXPECT_EQ(SavePhrases::RunCommand({"--save-phrases", file.string()}, errors), 0);
  EXPECT_EQ(Read(file), "ID\tEnglish\tSpanish\nyes\tYes\tSí\n");
  EXPECT_EQ(errors.str(), "");
  // Both a missing path and an unreadable file give code 2; success gives 0 and writes nothing to
  // the error stream.
  EXPECT_EQ(SavePhrases::RunCommand({"--save-phrases"}, errors), 2);
  EXPECT_EQ(
      SavePhrases::RunCommand({"--save-phrases", (folder.Path() / "absent").string()}, errors), 2);
  EXPECT_NE(errors.str().find("absent"), std::string::npos);
}

}  // namespace
}  // namespace Morvane::Localizations
