/*
 * Goes through the narration file of each story page in English and Spanish, checking that it
 * exists, starts as Ogg Vorbis and lasts between 10 and 120 seconds. The length comes from running
 * sox through a shell and reading its printed report, so the test is skipped where sox is not
 * installed.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/domain/content/StoryNarration.h"

namespace Application::Core::Domain::Content {
namespace {

using Morvane::Localizations::Language;

// Runs a command and returns what it printed on stdout and stderr.
std::string RunCommand(const std::string& command) {
  // sox prints its stat report on stderr, so stderr is merged into the pipe. The unique_ptr calls
  // pclose on return.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen((command + " 2>&1").c_str(), "r"), ::pclose);
  if (!pipe) return "";
  std::string output;
  std::array<char, 512> buffer{};
  while (size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) {
    output.append(buffer.data(), read);
  }
  return output;
}

// A quote cannot be escaped inside single quotes, so each one closes the string, adds \' and opens
// it again: it's becomes 'it'\''s'.
std::string Quoted(const std::filesystem::path& path) {
  std::string quoted = "'";
  for (char c : path.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The length in seconds that sox finds when it decodes the whole file, or a negative number.
double DecodedSeconds(const std::filesystem::path& file) {
  const std::string output = RunCommand("sox " + Quoted(file) + " -n stat");
  const size_t at = output.find("Length (seconds):");
  if (at == std::string::npos) return -1;
  return std::atof(output.c_str() + at + std::string("Length (seconds):").size());
}

TEST(StoryNarrationFiles, EveryPageIsOggVorbisOfAListenableLengthInBothLanguages) {
  if (RunCommand("command -v sox").empty()) GTEST_SKIP() << "sox is not installed";
  const struct {
    const char* id;
    int pages;
  } stories[] = {{"1", 11}, {"2", 6}, {"3", 5}, {"4", 5}, {"5", 4}};
  int files = 0;
  for (Language language : {Language::English, Language::Spanish}) {
    for (const auto& story : stories) {
      for (int page = 1; page <= story.pages; ++page) {
        const std::filesystem::path file = StoryNarration::PathOf(story.id, page, language);
        // Fatal, because the checks below need a file to read.
        ASSERT_TRUE(StoryNarration::Exists(story.id, page, language)) << file;
        std::ifstream stream(file, std::ios::binary);
        // The first page header and the start of the Vorbis identification packet fit in 64 bytes.
        // A shorter file leaves zeros, which match neither mark.
        std::string head(64, '\0');
        stream.read(head.data(), static_cast<std::streamsize>(head.size()));
        EXPECT_EQ(head.substr(0, 4), "OggS") << file;
        EXPECT_NE(head.find("\x01vorbis"), std::string::npos) << file;
        const double seconds = DecodedSeconds(file);
        EXPECT_GE(seconds, 10.0) << file;
        EXPECT_LE(seconds, 120.0) << file;
        ++files;
      }
    }
  }
  // 11 + 6 + 5 + 5 + 4 = 31 pages, times two languages.
  EXPECT_EQ(files, 62);
}

}  // namespace
}  // namespace Application::Core::Domain::Content
