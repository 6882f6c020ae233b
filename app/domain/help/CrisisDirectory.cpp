/*
 * Reads two tab-separated tables, crisis lines and emergency numbers, into a directory that is
 * searched by country code. Rows strips each text down to data rows, SplitTabs cuts them into
 * fields, and Parse checks them and counts the ones it skips. Bundled does this once for the app's
 * own resources and logs problems. The functions at the end derive a country code from the locale
 * settings, in the same uppercase form the tables use.
 */
#include "app/domain/help/CrisisDirectory.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "core/log/Log.h"
#include "platform/resources/Resources.h"

namespace Application::Core::Domain::Help {
namespace {

// Keeps empty fields, so columns hold their positions: "a", tab, tab, "b" gives three fields with
// the middle one empty.
std::vector<std::string> SplitTabs(std::string_view line) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    const size_t tab = line.find('\t', start);
    fields.emplace_back(
        line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  return fields;
}

// The data rows of a table: no comments, no blank lines, no column-name line.
std::vector<std::vector<std::string>> Rows(std::string_view text) {
  std::vector<std::vector<std::string>> rows;
  // The first line that is neither blank nor a comment is taken as the column names, so a table
  // without that line loses its first data row.
  bool header = true;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // For a last line without a line break this passes the end of the text, which ends the loop.
    start = end + 1;
    // Files with Windows line ends would otherwise carry a carriage return in their last field,
    // and the exact comparisons in Parse would fail.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    if (header) {
      header = false;
      continue;
    }
    rows.push_back(SplitTabs(line));
  }
  return rows;
}

// Lowercase codes are refused, because lookups compare codes exactly.
bool IsCountryCode(std::string_view code) {
  return code.size() == 2 && std::isupper(static_cast<unsigned char>(code[0])) &&
         std::isupper(static_cast<unsigned char>(code[1]));
}

bool IsLetters(std::string_view word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
  });
}

std::string NoneIfDash(const std::string& field) { return field == "-" ? std::string() : field; }

// "85258 SHOUT" is a number and a keyword; "0477 13 11 14" is a number written with spaces.
void ReadText(const std::string& field, CrisisLine& line) {
  const std::string text = NoneIfDash(field);
  const size_t space = text.rfind(' ');
  // Only a last word made purely of letters counts as a keyword. In "0477 13 11 14" that word is
  // "14", so the whole field stays the number.
  if (space != std::string::npos && IsLetters(std::string_view(text).substr(space + 1))) {
    line.textNumber = text.substr(0, space);
    line.textKeyword = text.substr(space + 1);
  } else {
    line.textNumber = text;
  }
}

}  // namespace

CrisisDirectory CrisisDirectory::Parse(std::string_view linesTsv, std::string_view emergencyTsv) {
  CrisisDirectory directory;
  for (const auto& row : Rows(linesTsv)) {
    // The size test comes first, since the later tests index into the row. A line must offer a
    // phone number or a text number; a dash in both columns leaves no way to reach it.
    if (row.size() < 6 || !IsCountryCode(row[0]) || row[1].empty() ||
        (row[2] == "-" && row[3] == "-")) {
      ++directory.skipped_;
      continue;
    }
    CrisisLine line{row[0], row[1], NoneIfDash(row[2]),           {},
                    {},     row[4], row[5] == "free from mobiles"};
    ReadText(row[3], line);
    // Lists each country once, in order of first appearance. This must come before the move below,
    // which empties the line.
    if (std::find(directory.countries_.begin(), directory.countries_.end(), line.country) ==
        directory.countries_.end()) {
      directory.countries_.push_back(line.country);
    }
    directory.lines_.push_back(std::move(line));
  }
  // A country with only an emergency number is not added to countries_, so Has answers false for
  // it while EmergencyOf still finds the number.
  for (const auto& row : Rows(emergencyTsv)) {
    if (row.size() < 2 || !IsCountryCode(row[0]) || row[1].empty()) {
      ++directory.skipped_;
      continue;
    }
    directory.emergency_.emplace_back(row[0], row[1]);
  }
  return directory;
}

const CrisisDirectory& CrisisDirectory::Bundled() {
  static const auto* directory = [] {
    const auto lines = Platform::Resources::LoadText("help/crisis-lines.tsv");
    const auto emergency = Platform::Resources::LoadText("help/emergency-numbers.tsv");
    if (!lines || !emergency)
      Platform::Log::Error("the crisis line list is missing from the resources");
    // A missing table is parsed as empty text, so the app still gets a directory, with whatever
    // the other table holds.
    auto* parsed = new CrisisDirectory(Parse(lines.value_or(""), emergency.value_or("")));
    if (parsed->SkippedRows() > 0) {
      Platform::Log::Warning("crisis line list: " + std::to_string(parsed->SkippedRows()) +
                             " rows could not be read");
    }
    return parsed;
  }();
  return *directory;
}

bool CrisisDirectory::Has(std::string_view country) const {
  return std::find(countries_.begin(), countries_.end(), country) != countries_.end();
}

std::vector<CrisisLine> CrisisDirectory::LinesOf(std::string_view country) const {
  std::vector<CrisisLine> lines;
  for (const CrisisLine& line : lines_) {
    if (line.country == country) lines.push_back(line);
  }
  return lines;
}

// The first row of a country wins if the table repeats it.
std::optional<std::string> CrisisDirectory::EmergencyOf(std::string_view country) const {
  for (const auto& [code, number] : emergency_) {
    if (code == country) return number;
  }
  return std::nullopt;
}

// "de_AT.UTF-8@euro" is cut to "de_AT" and gives "AT". "C" has no territory and "es-419" has one
// that is not two letters, so both give nothing.
std::optional<std::string> RegionFromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  locale = locale.substr(0, locale.find_first_of(".@"));
  const size_t separator = locale.find_first_of("_-");
  if (separator == std::string_view::npos) return std::nullopt;
  const std::string_view territory = locale.substr(separator + 1);
  if (territory.size() != 2 || !IsLetters(territory)) return std::nullopt;
  std::string region;
  // Uppercased to match the table codes, so "de_at" also gives "AT".
  for (char c : territory) region += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return region;
}

std::optional<std::string> DeviceRegion() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first variable that is set and not empty decides alone: with LC_ALL as "C" the result is
    // nothing, even if LANG names a region.
    if (value != nullptr && *value != '\0') return RegionFromLocale(value);
  }
  return std::nullopt;
}

}  // namespace Application::Core::Domain::Help
