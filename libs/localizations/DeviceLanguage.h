#pragma once

#include <string_view>

#include "libs/localizations/Language.h"

namespace Morvane::Localizations {

// The language the device is set to. On the desktop that is the POSIX message locale: the first
// of LC_ALL, LC_MESSAGES and LANG that is set and not empty, the same precedence the C library
// uses. A locale whose language has no counterpart (or "C", "POSIX", nothing at all) is Unknown.
class DeviceLanguage {
 public:
  static Language Get();

  // "es_ES.UTF-8" -> Spanish, "zh_TW" -> ChineseTraditional, "pt" -> Portuguese.
  static Language FromLocale(std::string_view locale);
};

}  // namespace Morvane::Localizations
