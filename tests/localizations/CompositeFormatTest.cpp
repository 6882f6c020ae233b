/*
 * Checks how CompositeFormat::Format fills numbered placeholders from a list of strings. Each call
 * gives back a text and an error together: the error is empty on success, and on a problem the
 * text is still something that can be shown.
 */
#include <gtest/gtest.h>

#include "libs/localizations/CompositeFormat.h"

namespace Morvane::Localizations {
namespace {

TEST(CompositeFormat, FillsPlaceholders) {
  struct Case {
    const char* pattern;
    std::vector<std::string> arguments;
    const char* expected;
  };
  // The sign of a width picks the side of the padding: "ab" in width 4 gains two spaces before it,
  // in width -4 two after it.
  const Case cases[] = {
      {"plain text", {}, "plain text"},
      {"{0} days", {"3"}, "3 days"},
      {"{1} before {0}", {"a", "b"}, "b before a"},
      {"{0}{0}", {"ab"}, "abab"},
      {"{{0}} is literal", {"x"}, "{0} is literal"},
      {"}}{{", {}, "}{"},
      {"[{0,4}]", {"ab"}, "[  ab]"},
      {"[{0,-4}]", {"ab"}, "[ab  ]"},
      {"[{0,3}]", {"ñá"}, "[ ñá]"},  // width counts characters, not bytes
      {"{0:D2}", {"7"}, "7"},        // values arrive as text; the format string is ignored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    const CompositeFormat::Result result = CompositeFormat::Format(c.pattern, c.arguments);
    EXPECT_EQ(result.text, c.expected);
    EXPECT_EQ(result.error, "");
  }
}

TEST(CompositeFormat, AMalformedPatternIsReturnedUnchangedWithAReason) {
  for (const char* pattern : {"a { b", "a } b", "{x}", "{-1}", "{}", "{0,x}", "{0", "tail {"}) {
    SCOPED_TRACE(pattern);
    const CompositeFormat::Result result = CompositeFormat::Format(pattern, {"v"});
    EXPECT_EQ(result.text, pattern);
    EXPECT_NE(result.error, "");
  }
}

// A missing argument does not undo the rest as a malformed pattern does: {0} is filled, {1} stays,
// and the error names it.
TEST(CompositeFormat, APlaceholderWithoutArgumentStaysAsWritten) {
  const CompositeFormat::Result result = CompositeFormat::Format("{0} and {1}", {"one"});
  EXPECT_EQ(result.text, "one and {1}");
  EXPECT_NE(result.error.find("{1}"), std::string::npos);
}

}  // namespace
}  // namespace Morvane::Localizations
