#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Application::Core::Domain::Help {

// One crisis line as the bundled list gives it. `call` is empty for a line that only takes texts;
// `textNumber` is empty for one that takes no texts, and `textKeyword` is the first message a
// text line asks for ("SHOUT"), often empty.
struct CrisisLine {
  std::string country;
  std::string service;
  std::string call;
  std::string textNumber;
  std::string textKeyword;
  std::string languages;
  bool freeFromMobilesOnly = false;
};

// The crisis lines and emergency numbers of the countries the app knows, read from two
// tab-separated files shipped with the app. It only ever answers with numbers those files hold:
// a country that is not in them has no lines and no emergency number.
//
// A row that does not have every column is left out (and reported by Parse's caller); comment
// lines start with "#" and the first other line names the columns.
class CrisisDirectory {
 public:
  static CrisisDirectory Parse(std::string_view linesTsv, std::string_view emergencyTsv);
  // The files in resources/help/, read once per run.
  static const CrisisDirectory& Bundled();

  // Countries with at least one line, in the files' order (ISO 3166 codes such as "ES").
  const std::vector<std::string>& Countries() const { return countries_; }
  bool Has(std::string_view country) const;
  std::vector<CrisisLine> LinesOf(std::string_view country) const;
  std::optional<std::string> EmergencyOf(std::string_view country) const;
  // Rows that could not be read, for the log.
  int SkippedRows() const { return skipped_; }

 private:
  std::vector<CrisisLine> lines_;
  std::vector<std::pair<std::string, std::string>> emergency_;
  std::vector<std::string> countries_;
  int skipped_ = 0;
};

// The region of a POSIX locale: "es_ES.UTF-8" gives "ES", "en_GB@euro" gives "GB"; "es", "C" and
// "POSIX" give none.
std::optional<std::string> RegionFromLocale(std::string_view locale);
// The region of the device language: the first of LC_ALL, LC_MESSAGES and LANG that is set.
std::optional<std::string> DeviceRegion();

}  // namespace Application::Core::Domain::Help
