// Writes the text of every story page of the phrase table to its own file,
// <out>/<Language>/story_<id>_page_<n>.txt, so that the build can speak each page separately.
//
// A file whose text did not change is left untouched: the build then sees it as up to date and
// speaks only the pages that were edited.
//
// Usage: tidewell_narration_texts <phrase table> <output folder> <Language>...

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "libs/localizations/LanguageNames.h"
#include "libs/localizations/LoadTsv.h"

namespace {

using Morvane::Localizations::Language;

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

bool WriteIfChanged(const std::filesystem::path& path, const std::string& text) {
  if (ReadFile(path) == text) return true;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream stream(path, std::ios::binary | std::ios::trunc);
  stream << text;
  return static_cast<bool>(stream.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: " << argv[0] << " <phrase table> <output folder> <Language>...\n";
    return 2;
  }
  const std::optional<std::string> table = ReadFile(argv[1]);
  if (!table) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 1;
  }
  const Morvane::Localizations::Phrases phrases = Morvane::Localizations::LoadTsv::Parse(*table);
  const std::regex pageKey("story_[0-9]+_page_[0-9]+");
  for (int i = 3; i < argc; ++i) {
    const std::optional<Language> language = Morvane::Localizations::ParseLanguage(argv[i]);
    if (!language) {
      std::cerr << "unknown language " << argv[i] << "\n";
      return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[2]) / argv[i];
    for (const Morvane::Localizations::Phrase& phrase : phrases.GetList()) {
      if (!std::regex_match(phrase.GetId(), pageKey)) continue;
      const std::string text = phrase.GetTranslation(*language) + "\n";
      if (!WriteIfChanged(folder / (phrase.GetId() + ".txt"), text)) {
        std::cerr << "cannot write " << (folder / phrase.GetId()).string() << ".txt\n";
        return 1;
      }
    }
  }
  return 0;
}
