/*
 * Turns a phrase table into tab-separated text and puts it in place of a file. Build writes a
 * header of language names and a line per phrase, passing each text through Escape so that a tab
 * or line break inside it cannot upset the layout. The Execute that takes a path does the writing;
 * the other one supplies the default path and languages.
 */
#include "libs/localizations/SaveTsv.h"

#include <fstream>
#include <string_view>
#include <system_error>

#include "libs/localizations/LanguageNames.h"
#include "libs/localizations/LocalizationFileError.h"
#include "libs/localizations/LocalizationSettings.h"
#include "platform/resources/Resources.h"

namespace Morvane::Localizations {
namespace {

bool IsTrailingSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string Escape(std::string_view text) {
  while (!text.empty() && IsTrailingSpace(text.back())) text.remove_suffix(1);
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      // A carriage return with its line feed is one break, so the pair is skipped together and
      // gives a single mark.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      result += "\\n";
    } else if (c == '\n') {
      result += "\\n";
    } else if (c == '\t') {
      result += ' ';
    } else {
      result += c;
    }
  }
  return result;
}

}  // namespace

std::string SaveTsv::Build(const Phrases& phrases,
                           const std::vector<Language>& supportedLanguages) {
  std::string text = "ID";
  for (Language language : supportedLanguages) {
    text += '\t';
    text += ToName(language);
  }
  text += '\n';
  for (const Phrase& phrase : phrases.GetList()) {
    text += phrase.GetId();
    text += '\t';
    const std::vector<Localization>& translations = phrase.GetTranslations();
    for (size_t i = 0; i < translations.size(); ++i) {
      // The tab after the key is already there, so only the second and later texts put one in
      // front.
      if (i > 0) text += '\t';
      text += Escape(translations[i].GetText());
    }
    text += '\n';
  }
  return text;
}

void SaveTsv::Execute(const Phrases& phrases) const {
  const std::filesystem::path file =
      Platform::Resources::Roots().front() / "Morvane" / "LocalizationFile.txt";
  Execute(phrases, file, LocalizationSettings::Load().supportedLanguages);
}

void SaveTsv::Execute(const Phrases& phrases, const std::filesystem::path& file,
                      const std::vector<Language>& supportedLanguages) const {
  const std::string text = Build(phrases, supportedLanguages);
  // Written beside the target and renamed over it, so an interrupted write never leaves half a
  // phrase table behind.
  std::filesystem::path temporary = file;
  // Appends to the file name, so "LocalizationFile.txt" becomes "LocalizationFile.txt.tmp" in the
  // same directory.
  temporary += ".tmp";
  {
    std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
    stream.write(text.data(), static_cast<std::streamsize>(text.size()));
    // A failed open or write leaves the stream in a failed state, so this one check covers them
    // too, and the target is still untouched. The end of the block closes the file before the
    // rename.
    if (!stream.flush()) throw LocalizationFileError("Could not write " + temporary.string());
  }
  std::error_code error;
  // The error_code form does not throw filesystem_error, so a failed rename reaches callers as
  // LocalizationFileError, the type RunCommand catches.
  std::filesystem::rename(temporary, file, error);
  if (error)
    throw LocalizationFileError("Could not replace " + file.string() + ": " + error.message());
}

}  // namespace Morvane::Localizations
