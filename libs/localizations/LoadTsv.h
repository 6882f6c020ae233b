#pragma once

#include <string_view>

#include "libs/localizations/Phrases.h"

namespace Morvane::Localizations {

// Reads the phrase table: a header "ID<TAB>English<TAB>Spanish..." and one line per key with its
// texts in the header's column order. There is no quoting; the two characters "\n" in a text
// stand for a line break. CR LF and LF line ends read the same.
class LoadTsv {
 public:
  static constexpr std::string_view kResourcePath = "Morvane/LocalizationFile";

  // The phrases of the shipped table; none when the resource is missing.
  // Throws LocalizationFileError when a header column names no language.
  Phrases Execute() const;

  // Parses a table given as text. A line with more texts than the header has languages keeps the
  // texts that have a column and logs "Failed to parse localization: <key>" at error level.
  static Phrases Parse(std::string_view text);
};

}  // namespace Morvane::Localizations
