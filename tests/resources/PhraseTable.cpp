/*
 * Loads the two sides that the phrase tests compare: the inventory of expected keys, split by hand
 * from tab-separated lines, and the shipped phrases, read by the app's own loader. While that
 * loader runs, a temporary log sink collects its error lines into the caller's vector. Nothing is
 * asserted here, so a caller has to look at that vector itself.
 */
#include "tests/resources/PhraseTable.h"

#include <sstream>
#include <stdexcept>

#include "core/log/Log.h"
#include "libs/localizations/LoadTsv.h"
#include "platform/resources/Resources.h"

namespace Tidewell::Testing {

std::vector<InventoryKey> LoadInventory() {
  std::optional<std::string> text = Platform::Resources::LoadText("Morvane/LocalizationKeys");
  if (!text) throw std::runtime_error("Morvane/LocalizationKeys.txt is missing");
  std::vector<InventoryKey> keys;
  std::istringstream lines(*text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    std::istringstream fields(line);
    InventoryKey entry;
    std::string flag;
    std::getline(fields, entry.key, '\t');
    // A field that the line lacks stays empty, and anything after the third is ignored.
    std::getline(fields, entry.feature, '\t');
    std::getline(fields, flag, '\t');
    entry.titleCased = flag == "title";
    keys.push_back(entry);
  }
  return keys;
}

Morvane::Localizations::Phrases LoadShippedPhrases(std::vector<std::string>& errorLines) {
  // The temporary sink refers to the caller's vector, so the previous sink goes back before
  // returning. Lines below error level are dropped meanwhile.
  Platform::Log::Sink previous =
      Platform::Log::SetSink([&errorLines](Platform::LogLevel level, std::string_view line) {
        if (level == Platform::LogLevel::Error) errorLines.emplace_back(line);
      });
  Morvane::Localizations::Phrases phrases = Morvane::Localizations::LoadTsv().Execute();
  Platform::Log::SetSink(previous);
  return phrases;
}

const Morvane::Localizations::Phrase* FindPhrase(const Morvane::Localizations::Phrases& phrases,
                                                 const std::string& key) {
  for (const Morvane::Localizations::Phrase& phrase : phrases.GetList()) {
    if (phrase.GetId() == key) return &phrase;
  }
  return nullptr;
}

}  // namespace Tidewell::Testing
