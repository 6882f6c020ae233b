/*
 * Checks how a POSIX locale name becomes a Language and which environment variable supplies that
 * name. The second test changes the real environment of the process, so it saves the three
 * variables first and restores them at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "libs/localizations/DeviceLanguage.h"

namespace Morvane::Localizations {
namespace {

TEST(DeviceLanguage, MapsLocaleNamesToLanguages) {
  struct Case {
    const char* locale;
    Language expected;
  };
  const Case cases[] = {
      {"es_ES.UTF-8", Language::Spanish},
      {"es", Language::Spanish},
      {"en_US.UTF-8@euro", Language::English},
      {"EN_gb", Language::English},
      {"pt_BR.UTF-8", Language::Portuguese},
      {"zh_TW.UTF-8", Language::ChineseTraditional},
      {"zh_CN", Language::ChineseSimplified},
      {"zh", Language::Chinese},
      {"sr_RS@latin", Language::SerboCroatian},
      {"nb_NO", Language::Norwegian},
      {"iw_IL", Language::Hebrew},
      {"C", Language::Unknown},
      {"POSIX", Language::Unknown},
      {"C.UTF-8", Language::Unknown},
      {"", Language::Unknown},
      {"xx_YY", Language::Unknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(DeviceLanguage::FromLocale(c.locale), c.expected);
  }
}

// LC_ALL wins over LC_MESSAGES, which wins over LANG; an empty variable counts as unset.
TEST(DeviceLanguage, ReadsTheMessageLocaleInCLibraryOrder) {
  const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  // An empty optional records that the variable was unset, which differs from set but empty when
  // it is restored.
  std::optional<std::string> saved[3];
  for (int i = 0; i < 3; ++i) {
    if (const char* value = std::getenv(names[i])) saved[i] = value;
  }

  // Three different languages show by the result alone which variable was read.
  setenv("LANG", "fr_FR.UTF-8", 1);
  setenv("LC_MESSAGES", "de_DE.UTF-8", 1);
  setenv("LC_ALL", "es_ES.UTF-8", 1);
  EXPECT_EQ(DeviceLanguage::Get(), Language::Spanish);
  setenv("LC_ALL", "", 1);
  EXPECT_EQ(DeviceLanguage::Get(), Language::German);
  unsetenv("LC_MESSAGES");
  EXPECT_EQ(DeviceLanguage::Get(), Language::French);
  unsetenv("LANG");
  // LC_ALL is still set here, but to the empty string, so no variable supplies a locale.
  EXPECT_EQ(DeviceLanguage::Get(), Language::Unknown);

  for (int i = 0; i < 3; ++i) {
    if (saved[i])
      setenv(names[i], saved[i]->c_str(), 1);
    else
      unsetenv(names[i]);
  }
}

}  // namespace
}  // namespace Morvane::Localizations
