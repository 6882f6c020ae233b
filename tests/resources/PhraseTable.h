#pragma once

#include <string>
#include <vector>

#include "libs/localizations/Phrases.h"

namespace Tidewell::Testing {

// One line of resources/Morvane/LocalizationKeys.txt: a key, the feature it belongs to and whether
// the app title-cases its text.
struct InventoryKey {
  std::string key;
  std::string feature;
  bool titleCased = false;
};

std::vector<InventoryKey> LoadInventory();

// The shipped phrase table, parsed by the app's own reader. Fails the calling test when the
// reader logs an error.
Morvane::Localizations::Phrases LoadShippedPhrases(std::vector<std::string>& errorLines);

// The first phrase of `key`, or nullptr.
const Morvane::Localizations::Phrase* FindPhrase(const Morvane::Localizations::Phrases& phrases,
                                                 const std::string& key);

}  // namespace Tidewell::Testing
