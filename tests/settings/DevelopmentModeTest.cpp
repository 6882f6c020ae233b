/*
 * Checks that --dev is removed from the arguments while the others keep their order, and that it
 * switches on a shared flag, which the test clears at both ends.
 */
#include <gtest/gtest.h>

#include "platform/settings/DevelopmentMode.h"

namespace Platform {
namespace {

TEST(DevelopmentMode, TheDevFlagIsTakenOutOfTheArguments) {
  DevelopmentMode::Set(false);
  EXPECT_EQ(DevelopmentMode::Take({"--headless", "--scene", "Gallery"}),
            (std::vector<std::string>{"--headless", "--scene", "Gallery"}));
  EXPECT_FALSE(DevelopmentMode::IsOn());

  EXPECT_EQ(DevelopmentMode::Take({"--headless", "--dev"}), std::vector<std::string>{"--headless"});
  EXPECT_TRUE(DevelopmentMode::IsOn());
  DevelopmentMode::Set(false);
}

}  // namespace
}  // namespace Platform
