/*
 * Turns the tab-separated phrase table into Phrases. Parse splits the text into lines, reads the
 * header into a list of languages and matches the fields of each later line to that list by
 * position. The pieces are views into the given text, which must stay alive until parsing ends;
 * keys and translations are copied into strings.
 */
#include "libs/localizations/LoadTsv.h"

#include <string>
#include <vector>

#include "core/log/Log.h"
#include "libs/localizations/LanguageNames.h"
#include "libs/localizations/LocalizationFileError.h"
#include "platform/resources/Resources.h"

namespace Morvane::Localizations {
namespace {

// Empty parts are kept, so "a,,b" split at the comma gives three parts and later columns keep
// their place. Even an empty text gives one part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// Every line loses all carriage returns and line feeds at its end, which is what makes a file
// saved with CR LF line ends read like one with LF.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines = Split(text, '\n');
  for (std::string_view& line : lines) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  }
  return lines;
}

std::string Unescape(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Only a backslash followed by "n" is replaced; any other backslash, also one at the very end,
    // is copied as it is.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      result += '\n';
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

std::vector<Language> HeaderLanguages(std::string_view header) {
  std::vector<std::string_view> columns = Split(header, '\t');
  std::vector<Language> languages;
  // Starts at 1 because the first column heads the keys; its text is not checked.
  for (size_t i = 1; i < columns.size(); ++i) {
    std::optional<Language> language = ParseLanguage(columns[i], NameCase::Ignore);
    if (!language) {
      throw LocalizationFileError("The phrase table header names no language in column " +
                                  std::to_string(i + 1) + ": \"" + std::string(columns[i]) + "\"");
    }
    languages.push_back(*language);
  }
  return languages;
}

Phrase ParseLine(std::string_view line, const std::vector<Language>& languages) {
  std::vector<std::string_view> fields = Split(line, '\t');
  Phrase phrase{std::string(fields[0])};
  for (size_t k = 1; k < fields.size(); ++k) {
    // Field 0 is the key, so field k belongs to languages[k - 1]. With two languages, fields 1 and
    // 2 fit, and field 3 logs the error and ends the line.
    if (k > languages.size()) {
      Platform::Log::Error("Failed to parse localization: " + phrase.GetId());
      break;
    }
    phrase.SetTranslation(Unescape(fields[k]), languages[k - 1]);
  }
  return phrase;
}

}  // namespace

Phrases LoadTsv::Execute() const {
  std::optional<std::string> text = Platform::Resources::LoadText(kResourcePath);
  if (!text) return Phrases();
  return Parse(*text);
}

Phrases LoadTsv::Parse(std::string_view text) {
  std::vector<std::string_view> lines = Lines(text);
  // There is at least one line, so front() is valid; an empty text gives a header without
  // languages and no phrases.
  const std::vector<Language> languages = HeaderLanguages(lines.front());
  std::vector<Phrase> phrases;
  for (size_t i = 1; i < lines.size(); ++i) {
    // A line break at the end of the file leaves an empty last line, which must not become a
    // phrase with an empty key.
    if (lines[i].empty()) continue;
    phrases.push_back(ParseLine(lines[i], languages));
  }
  return Phrases(std::move(phrases));
}

}  // namespace Morvane::Localizations
