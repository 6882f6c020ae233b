// The phrase table (tab-separated texts by language), as shipped or edited by a translator.
#include "libs/localizations/LoadTsv.h"
#include "libs/localizations/LocalizationFileError.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Quiet();
  try {
    const auto phrases = Morvane::Localizations::LoadTsv::Parse(Fuzz::Text(data, size));
    volatile std::size_t total = phrases.GetList().size();
    (void)total;
  } catch (const Morvane::Localizations::LocalizationFileError&) {
    // A header that names no language is refused as a whole, by design.
  }
  return 0;
}
