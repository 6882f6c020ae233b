/*
 * Maps a POSIX locale name to a Language. Get takes the first filled environment variable and
 * passes it to FromLocale, which drops codeset and modifier, splits language from territory and
 * searches a fixed table. Chinese is decided apart from the table, because there the territory
 * matters too.
 */
#include "libs/localizations/DeviceLanguage.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string>

namespace Morvane::Localizations {
namespace {

// One row of the lookup table; several codes may lead to the same language.
struct Code {
  std::string_view code;
  Language language;
};

// ISO 639 codes, with the older codes some systems still report (iw, in, no).
constexpr std::array<Code, 46> kCodes = {{
    {"af", Language::Afrikaans},     {"ar", Language::Arabic},
    {"eu", Language::Basque},        {"be", Language::Belarusian},
    {"bg", Language::Bulgarian},     {"ca", Language::Catalan},
    {"cs", Language::Czech},         {"da", Language::Danish},
    {"nl", Language::Dutch},         {"en", Language::English},
    {"et", Language::Estonian},      {"fo", Language::Faroese},
    {"fi", Language::Finnish},       {"fr", Language::French},
    {"de", Language::German},        {"el", Language::Greek},
    {"he", Language::Hebrew},        {"iw", Language::Hebrew},
    {"hu", Language::Hungarian},     {"is", Language::Icelandic},
    {"id", Language::Indonesian},    {"in", Language::Indonesian},
    {"it", Language::Italian},       {"ja", Language::Japanese},
    {"ko", Language::Korean},        {"lv", Language::Latvian},
    {"lt", Language::Lithuanian},    {"no", Language::Norwegian},
    {"nb", Language::Norwegian},     {"nn", Language::Norwegian},
    {"pl", Language::Polish},        {"pt", Language::Portuguese},
    {"ro", Language::Romanian},      {"ru", Language::Russian},
    {"sh", Language::SerboCroatian}, {"sr", Language::SerboCroatian},
    {"hr", Language::SerboCroatian}, {"bs", Language::SerboCroatian},
    {"sk", Language::Slovak},        {"sl", Language::Slovenian},
    {"es", Language::Spanish},       {"sv", Language::Swedish},
    {"th", Language::Thai},          {"tr", Language::Turkish},
    {"uk", Language::Ukrainian},     {"vi", Language::Vietnamese},
}};

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes above 127 can be where char is signed.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// "zh_TW" gives ChineseTraditional and "zh_SG" ChineseSimplified; with no territory, or one not
// listed, the result is plain Chinese.
Language Chinese(std::string_view territory) {
  const std::string region = Lower(territory);
  if (region == "tw" || region == "hk" || region == "mo") return Language::ChineseTraditional;
  if (region == "cn" || region == "sg") return Language::ChineseSimplified;
  return Language::Chinese;
}

}  // namespace

Language DeviceLanguage::FromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  locale = locale.substr(0, locale.find_first_of(".@"));
  // Both separators are accepted, so "pt_BR" and "pt-BR" read alike. Without one, the whole text
  // is the language code and the territory is empty.
  const size_t separator = locale.find_first_of("_-");
  const std::string code = Lower(locale.substr(0, separator));
  const std::string_view territory =
      separator == std::string_view::npos ? std::string_view() : locale.substr(separator + 1);
  if (code == "zh") return Chinese(territory);
  // The code must match in full, so "C", lower-cased to "c", finds no row and ends as Unknown.
  for (const Code& entry : kCodes) {
    if (entry.code == code) return entry.language;
  }
  return Language::Unknown;
}

Language DeviceLanguage::Get() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first filled variable decides even when its language is not known: with LC_ALL=C the
    // result is Unknown and LANG is not looked at.
    if (value != nullptr && *value != '\0') return FromLocale(value);
  }
  return Language::Unknown;
}

}  // namespace Morvane::Localizations
