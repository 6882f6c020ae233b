/*
 * Checks which text may become a tel: or sms: link and how that link is written. Most cases look
 * at the finished link, a few at the bare number. A refused input yields an empty result.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/phone/PhoneLink.h"

namespace Platform {
namespace {

struct CallCase {
  std::string number;
  std::string link;  // empty: no link may be made
};

TEST(PhoneLink, CallsOnlyPlausibleNumbersAfterRemovingSpacesAndHyphens) {
  // Spaces and hyphens vanish while brackets and dots stay; * and # become %2A and %23, so #31#600
  // gives tel:%2331%23600. Thirty-two digits pass and thirty-three do not, and a value with no
  // digit at all is refused.
  const CallCase cases[] = {
      {"+44 7700-900 123", "tel:+447700900123"},
      {"(011) 4555.1234", "tel:(011)4555.1234"},
      {"024", "tel:024"},
      {"*4141", "tel:%2A4141"},
      {"#31#600", "tel:%2331%23600"},
      {"1-800-668-6868", "tel:18006686868"},
      {std::string(32, '9'), "tel:" + std::string(32, '9')},
      {std::string(33, '9'), ""},
      {"", ""},
      {" - - ", ""},
      {"+()*#", ""},
      {"0800 FLOWERS", ""},
      {"112\n", ""},
      {std::string("11\0"
                   "2",
                   4),
       ""},
      {"112;ext=1", ""},
      {"112?body=x", ""},
      {"javascript:alert(1)", ""},
      {"tel:112", ""},
      {"+44\u00a07700", ""},
      {"١١٢", ""},
  };
  for (const CallCase& test : cases) {
    const auto link = PhoneLink::Call(test.number);
    if (test.link.empty()) {
      // The message is evaluated only on failure, when link holds a value to dereference.
      EXPECT_FALSE(link) << "'" << test.number << "' gave " << link->Text();
    } else {
      // Must be fatal, because the next line dereferences link.
      ASSERT_TRUE(link) << test.number;
      EXPECT_EQ(link->Text(), test.link);
    }
  }
}

TEST(PhoneLink, KeepsTheDialledNumberWithoutSchemeOrEscapes) {
  EXPECT_EQ(PhoneLink::Call("*41 41")->Number(), "*4141");
  EXPECT_EQ(PhoneLink::Text("85258", "SHOUT")->Number(), "85258");
}

TEST(PhoneLink, TextsCarryOnlyAKeywordOfLettersAndDigitsAsTheBody) {
  EXPECT_EQ(PhoneLink::Text("85258", "SHOUT")->Text(), "sms:85258?body=SHOUT");
  EXPECT_EQ(PhoneLink::Text("0477 13 11 14")->Text(), "sms:0477131114");
  // An ampersand could start a second query field; such text is refused, not escaped.
  EXPECT_FALSE(PhoneLink::Text("85258", "SHOUT&to=999"));
  EXPECT_FALSE(PhoneLink::Text("85258", "hi there"));
  EXPECT_FALSE(PhoneLink::Text("8525a", "SHOUT"));
}

}  // namespace
}  // namespace Platform
