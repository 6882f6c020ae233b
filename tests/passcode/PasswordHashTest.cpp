/*
 * Pins down the stored form of a passcode and the answers given when typed text is checked against
 * it, for both protected strings and plain text values.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/passwordhash/PasswordHash.h"

namespace Platform {
namespace {

TEST(PasswordHash, TheProtectedFormIsArgon2idWithItsOwnSaltAndTheInteractiveLimits) {
  const std::string first = PasswordHash::Protect("1234");
  const std::string second = PasswordHash::Protect("1234");
  // Pinning the whole parameter prefix means that a change of memory (65536 KiB), passes (2) or
  // lanes (1) shows up here.
  EXPECT_TRUE(first.starts_with("$argon2id$v=19$m=65536,t=2,p=1$")) << first;
  EXPECT_NE(first, second) << "each value draws its own salt";
  EXPECT_EQ(first.find("1234"), std::string::npos);
  EXPECT_TRUE(PasswordHash::IsProtected(first));
  EXPECT_FALSE(PasswordHash::NeedsRehash(first));
  // Plain text carries no Argon2 parameters, so it has to ask for a rehash.
  EXPECT_TRUE(PasswordHash::NeedsRehash("1234"));
}

TEST(PasswordHash, VerifiesBothFormsAndNeverAnEmptyStoredValue) {
  // Shared by several rows; one cuts off its last four characters and must then fail even for
  // 0420.
  const std::string stored = PasswordHash::Protect("0420");
  struct Case {
    std::string stored;
    std::string typed;
    bool matches;
  } cases[] = {
      {stored, "0420", true},
      {stored, "0421", false},
      {stored, "", false},
      {stored, "04200", false},
      {"0420", "0420", true},
      {"0420", "042", false},
      {"0420", "04200", false},
      {"0420", "1420", false},
      {"", "", false},
      {"", "0420", false},
      // Damaged protected values match nothing, not even their own text.
      {"$argon2id$", "$argon2id$", false},
      {stored.substr(0, stored.size() - 4), "0420", false},
      {std::string(500, '$'), "0420", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PasswordHash::Verify(c.stored, c.typed), c.matches) << c.stored << " / " << c.typed;
  }
}

}  // namespace
}  // namespace Platform
