/*
 * Rewrites a phrase table in place, with the same columns on every line. Columns settles the
 * order, Canonical rebuilds each phrase to it, and SaveTsv gets the same list for its header;
 * header and lines match because they share that list. RunCommand wraps this for the command line.
 */
#include "libs/localizations/SavePhrases.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "libs/localizations/LoadTsv.h"
#include "libs/localizations/LocalizationFileError.h"
#include "libs/localizations/LocalizationSettings.h"
#include "libs/localizations/SaveTsv.h"

namespace Morvane::Localizations {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw LocalizationFileError("Could not read " + file.string());
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

}  // namespace

void SavePhrases::Execute(const std::filesystem::path& file) const {
  Execute(file, LocalizationSettings::Load().supportedLanguages);
}

void SavePhrases::Execute(const std::filesystem::path& file,
                          const std::vector<Language>& supportedLanguages) const {
  // The whole file is in memory, and its stream closed, before anything is written, so a table
  // that fails to parse leaves the file as it was.
  const std::string text = ReadFile(file);
  if (text.empty()) throw LocalizationFileError(file.string() + " is empty");
  const Phrases phrases = LoadTsv::Parse(text);
  const std::vector<Language> columns = Columns(phrases, supportedLanguages);
  SaveTsv().Execute(Canonical(phrases, columns), file, columns);
}

std::optional<int> SavePhrases::RunCommand(const std::vector<std::string>& arguments,
                                           std::ostream& errors) {
  const auto option = std::find(arguments.begin(), arguments.end(), "--save-phrases");
  if (option == arguments.end()) return std::nullopt;
  // The end check must come first, since the end iterator cannot be dereferenced.
  if (option + 1 == arguments.end() || (option + 1)->empty()) {
    errors << "tidewell: --save-phrases needs the phrase table file to rewrite\n";
    return 2;
  }
  try {
    // Only LocalizationFileError becomes exit code 2; any other exception passes through to the
    // caller.
    SavePhrases().Execute(*(option + 1));
  } catch (const LocalizationFileError& error) {
    errors << "tidewell: " << error.what() << "\n";
    return 2;
  }
  return 0;
}

std::vector<Language> SavePhrases::Columns(const Phrases& phrases,
                                           const std::vector<Language>& supportedLanguages) {
  std::vector<Language> columns;
  const auto add = [&columns](Language language) {
    if (std::find(columns.begin(), columns.end(), language) == columns.end())
      columns.push_back(language);
  };
  // The first mention of a language fixes its place: supported English, Spanish and a file with
  // Spanish, French give English, Spanish, French.
  for (Language language : supportedLanguages) add(language);
  for (const Phrase& phrase : phrases.GetList()) {
    for (const Localization& translation : phrase.GetTranslations()) add(translation.GetLanguage());
  }
  return columns;
}

Phrases SavePhrases::Canonical(const Phrases& phrases, const std::vector<Language>& columns) {
  std::vector<Phrase> canonical;
  canonical.reserve(phrases.GetList().size());
  for (const Phrase& phrase : phrases.GetList()) {
    // The constructor lays out an empty text per column, so SetTranslation below replaces texts in
    // place and cannot change their order.
    Phrase line(columns, false);
    line.SetId(phrase.GetId());
    for (Language language : columns)
      line.SetTranslation(phrase.GetTranslation(language), language);
    canonical.push_back(std::move(line));
  }
  return Phrases(std::move(canonical));
}

}  // namespace Morvane::Localizations
