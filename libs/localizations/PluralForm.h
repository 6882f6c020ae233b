#pragma once

#include <cstdint>

#include "libs/localizations/Language.h"

namespace Morvane::Localizations {

// Which form of a counted phrase a language uses for a whole number. Only two forms are told
// apart, the singular ("one") and every other count; that is all English and Spanish have.
// FIXME: languages with more forms (Russian, Polish, Arabic, ...) get their "one" for 1 only.
enum class PluralForm { One, Other };

PluralForm PluralFormOf(Language language, std::int64_t count);

}  // namespace Morvane::Localizations
