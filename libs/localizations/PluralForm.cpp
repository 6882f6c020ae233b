/*
 * Chooses by language first and by count second; a language without a case of its own has a
 * singular for 1 alone.
 */
#include "libs/localizations/PluralForm.h"

namespace Morvane::Localizations {

PluralForm PluralFormOf(Language language, std::int64_t count) {
  switch (language) {
    // No singular form at all.
    case Language::Chinese:
    case Language::ChineseSimplified:
    case Language::ChineseTraditional:
    case Language::Indonesian:
    case Language::Japanese:
    case Language::Korean:
    case Language::Thai:
    case Language::Vietnamese: return PluralForm::Other;
    // Zero takes the singular too ("0 entrée").
    case Language::French:
    case Language::Portuguese:
      // 0 and 1 give One, while 2 and -1 give Other.
      return count == 0 || count == 1 ? PluralForm::One : PluralForm::Other;
    default: return count == 1 ? PluralForm::One : PluralForm::Other;
  }
}

}  // namespace Morvane::Localizations
