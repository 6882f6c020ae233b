/*
 * Checks how resource names turn into files: which endings are tried, which paths are refused and
 * which roots are searched. Most cases run in a scratch folder that TIDEWELL_RESOURCES_DIR points
 * to, so they depend only on files they write themselves. The last case needs that variable unset
 * and looks at the real source and build trees.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/resources/Resources.h"

namespace Platform {
namespace {

// Points the locator at a scratch root for one test and restores the environment afterwards.
class ResourcesInScratchRoot : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    root_ = std::filesystem::temp_directory_path() /
            ("tidewell-resources-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "Morvane");
    // Copied into a string before setenv, which may invalidate the pointer getenv returned.
    // Staying without a value records that the variable was unset, which differs from being set to
    // an empty text.
    if (const char* old = std::getenv("TIDEWELL_RESOURCES_DIR")) previous_ = old;
    ::setenv("TIDEWELL_RESOURCES_DIR", root_.c_str(), 1);
  }
  void TearDown() override {
    if (previous_) {
      ::setenv("TIDEWELL_RESOURCES_DIR", previous_->c_str(), 1);
    } else {
      ::unsetenv("TIDEWELL_RESOURCES_DIR");
    }
    std::filesystem::remove_all(root_);
  }
  void Write(const std::string& relative, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything reads it. The folder must already exist.
    std::ofstream(root_ / relative, std::ios::binary) << text;
  }

  std::filesystem::path root_;
  std::optional<std::string> previous_;
};

TEST_F(ResourcesInScratchRoot, LoadTextTriesThePathThenTxtThenToml) {
  Write("Morvane/LocalizationFile.txt", "phrases");
  Write("Morvane/LocalizationSettings.toml", "settings");
  Write("Morvane/Exact", "exact");
  Write("Morvane/Exact.txt", "not this one");
  EXPECT_EQ(Resources::LoadText("Morvane/LocalizationFile"), "phrases");
  EXPECT_EQ(Resources::LoadText("Morvane/LocalizationSettings"), "settings");
  EXPECT_EQ(Resources::LoadText("Morvane/Exact"), "exact");
  EXPECT_EQ(Resources::LoadText("Morvane/Missing"), std::nullopt);
  EXPECT_EQ(Resources::LoadText("Morvane"), std::nullopt);  // a folder is no resource
}

TEST_F(ResourcesInScratchRoot, PathsThatLeaveTheRootFindNothing) {
  Write("Morvane/x.svg", "<svg/>");
  EXPECT_EQ(Resources::PathOf("Morvane/x.svg"), root_ / "Morvane/x.svg");
  // "Morvane/../../secret" starts inside the root but ends above it, so judging by the first part
  // alone would not be enough.
  for (const char* unsafe : {"", "/etc/passwd", "../secret", "Morvane/../../secret", ".."}) {
    EXPECT_FALSE(Resources::IsSafeRelativePath(unsafe)) << unsafe;
    EXPECT_EQ(Resources::PathOf(unsafe), std::nullopt) << unsafe;
    EXPECT_EQ(Resources::LoadText(unsafe), std::nullopt) << unsafe;
  }
}

TEST_F(ResourcesInScratchRoot, TheOverrideIsTheOnlyRoot) {
  EXPECT_EQ(Resources::Roots(), std::vector<std::filesystem::path>{root_});
  EXPECT_EQ(Resources::GeneratedRoot(), root_);
}

TEST(Resources, WithoutOverrideTheSourceTreeComesBeforeTheBuildTree) {
  // An override would replace both roots, and the two-root check below could not hold.
  if (std::getenv("TIDEWELL_RESOURCES_DIR") != nullptr) GTEST_SKIP() << "override is set";
  const std::vector<std::filesystem::path> roots = Resources::Roots();
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_TRUE(std::filesystem::exists(roots[0] / "Morvane" / "LocalizationFile.txt"));
  EXPECT_EQ(Resources::GeneratedRoot(), roots[1]);
  EXPECT_TRUE(Resources::LoadText("Morvane/LocalizationFile").has_value());
}

}  // namespace
}  // namespace Platform
