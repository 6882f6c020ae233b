#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "libs/localizations/Language.h"
#include "libs/localizations/Phrases.h"

namespace Morvane::Localizations {

// Rewrites a phrase table file in the form SaveTsv writes, for people who edited it by hand or
// in a spreadsheet: the supported languages first, in the settings' order, then any other
// language the file has, so no text is dropped; one column per language on every line, a missing
// text written as an empty column, so texts never slide into another language's column.
//
//   tidewell --save-phrases resources/Morvane/LocalizationFile.txt
class SavePhrases {
 public:
  // Throws LocalizationFileError when the file cannot be read or parsed, or not be replaced.
  void Execute(const std::filesystem::path& file) const;
  void Execute(const std::filesystem::path& file,
               const std::vector<Language>& supportedLanguages) const;

  // The developer command of the binary. With "--save-phrases FILE" among the arguments it
  // rewrites FILE and returns the exit code (0 done, 2 a missing file name or a file that could
  // not be rewritten, with the reason on `errors`); without the option it returns nothing and
  // the binary starts as usual.
  static std::optional<int> RunCommand(const std::vector<std::string>& arguments,
                                       std::ostream& errors);

  // The columns of the rewritten file.
  static std::vector<Language> Columns(const Phrases& phrases,
                                       const std::vector<Language>& supportedLanguages);
  // Every phrase with exactly one translation per column, in column order.
  static Phrases Canonical(const Phrases& phrases, const std::vector<Language>& columns);
};

}  // namespace Morvane::Localizations
