#pragma once

#include <optional>
#include <string_view>

#include "libs/localizations/Language.h"

namespace Morvane::Localizations {

enum class NameCase { Exact, Ignore };

// The enumeration name of a language, as files and the stored choice spell it ("Spanish").
std::string_view ToName(Language language);

// Reads an enumeration name back. The phrase table's header matches without regard to case;
// the stored choice is matched exactly. Anything else gives no language.
std::optional<Language> ParseLanguage(std::string_view name, NameCase nameCase = NameCase::Exact);

// The name a language gives itself on the language screen; languages without a display name of
// their own show the enumeration name.
std::string_view GetLanguageName(Language language);

}  // namespace Morvane::Localizations
