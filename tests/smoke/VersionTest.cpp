/*
 * Checks that the version has exactly two dots, as 1.2.3 does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Version.h"

TEST(Version, IsASemanticVersion) {
  const std::string version = Tidewell::kVersion;
  EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 2);
}
