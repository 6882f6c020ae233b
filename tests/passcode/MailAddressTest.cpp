/*
 * Checks with a table of texts that MailAddress::Parse returns a single plain address, trimmed of
 * outer spaces, and refuses everything else.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/mail/MailAddress.h"

namespace Platform {
namespace {

TEST(MailAddress, AcceptsOnePlainAddressAndNothingThatCouldAddAHeaderOrARecipient) {
  // The text is a std::string so that it can hold a null character. That case gives its length,
  // 16, because a plain literal would end at the null and leave only "ana". The name before the @
  // may have at most 64 characters, so 65 are refused. Line breaks are refused wherever they
  // stand, as they separate the headers of a mail.
  struct Case {
    std::string text;
    std::optional<std::string> parsed;
  } cases[] = {
      {"ana@example.org", "ana@example.org"},
      {"  ana.lopez+tidewell@mail.example.org ", "ana.lopez+tidewell@mail.example.org"},
      {"o'brien@example.ie", "o'brien@example.ie"},
      {"josé@correo.es", "josé@correo.es"},
      {"ana@localhost", "ana@localhost"},
      {"", std::nullopt},
      {"ana", std::nullopt},
      {"@example.org", std::nullopt},
      {"ana@", std::nullopt},
      {"ana@@example.org", std::nullopt},
      {"ana@example.org\r\nBcc: eve@example.org", std::nullopt},
      {"ana@example.org\nBcc: eve@example.org", std::nullopt},
      {"ana@exa\rmple.org", std::nullopt},
      {"Ana <ana@example.org>", std::nullopt},
      {"<ana@example.org>", std::nullopt},
      {"\"ana\"@example.org", std::nullopt},
      {"ana@example.org, eve@example.org", std::nullopt},
      {"ana eve@example.org", std::nullopt},
      {"ana..lopez@example.org", std::nullopt},
      {".ana@example.org", std::nullopt},
      {"ana@-example.org", std::nullopt},
      {"ana@example..org", std::nullopt},
      {"ana@example.org.", std::nullopt},
      {"ana@exa_mple.org", std::nullopt},
      {"ana@[127.0.0.1]", std::nullopt},
      {std::string(65, 'a') + "@example.org", std::nullopt},
      {"ana@" + std::string(5000, 'e') + ".org", std::nullopt},
      {std::string("ana\0@example.org", 16), std::nullopt},
  };
  for (const Case& c : cases) {
    // Cuts the text in the failure message, as one case is more than 5,000 characters long.
    EXPECT_EQ(MailAddress::Parse(c.text), c.parsed) << c.text.substr(0, 80);
  }
}

}  // namespace
}  // namespace Platform
