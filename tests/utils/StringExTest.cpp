/*
 * Checks the conversion of identifier-style names to spaced titles and to names with a lower-case
 * first letter. Both conversions treat accented letters as whole UTF-8 characters and pass an
 * absent optional through as absent.
 */
#include <gtest/gtest.h>

#include "libs/utils/StringEx.h"

namespace Morvane::Utils {
namespace {

TEST(StringEx, ToTitleCaseSpacesOutEachLaterCapital) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Each capital after the first character gets a space before it, so "ABC" splits into single
  // letters. Digits and letters without case get none, as "x1y" and "日本Go" show.
  const Case cases[] = {
      {"activityBreath", "Activity Breath"},
      {"ABC", "A B C"},
      {"a", "A"},
      {"", ""},
      {"already Title", "Already  Title"},  // an existing space stays, one more goes before T
      {"x1y", "X1y"},
      {"éxitoRápido", "Éxito Rápido"},
      {"ñÑ", "Ñ Ñ"},
      {"ß", "ß"},
      {"日本Go", "日本 Go"},
  };
  for (const auto& c : cases) EXPECT_EQ(StringEx::ToTitleCase(c.text), c.expected) << c.text;
}

TEST(StringEx, AbsentTextStaysAbsent) {
  EXPECT_EQ(StringEx::ToTitleCase(std::optional<std::string>()), std::nullopt);
  EXPECT_EQ(StringEx::ToCamelCase(std::optional<std::string>()), std::nullopt);
  EXPECT_EQ(StringEx::ToTitleCase(std::optional<std::string>("homeView")), "Home View");
}

TEST(StringEx, ToCamelCaseLowersOnlyTheFirstCharacter) {
  EXPECT_EQ(StringEx::ToCamelCase("ActivityBreath"), "activityBreath");
  EXPECT_EQ(StringEx::ToCamelCase("ABC"), "aBC");
  EXPECT_EQ(StringEx::ToCamelCase("A"), "A");
  EXPECT_EQ(StringEx::ToCamelCase(""), "");
  EXPECT_EQ(StringEx::ToCamelCase("Ésta"), "ésta");
}

TEST(StringEx, MalformedUtf8IsCopiedNotLost) {
  // The literals are split because a hex escape takes in all hex digits that follow, so C and d
  // would join \xFF. That byte is invalid in UTF-8, and the final \xC3 lacks its continuation
  // byte.
  std::string broken =
      "ab\xFF"
      "Cd\xC3";
  EXPECT_EQ(StringEx::ToTitleCase(broken),
            "Ab\xFF"
            " Cd\xC3");
}

}  // namespace
}  // namespace Morvane::Utils
