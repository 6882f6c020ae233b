/*
 * Checks how the data folder is chosen and then created. Choosing is tested as a table of inputs
 * with the environment passed in as a value, so the tests set no real environment variable.
 * Creating is tested on the real disk inside temporary folders.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/preferences/DataFolder.h"
#include "platform/preferences/PreferencesError.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Platform::DataFolder;

struct ResolveCase {
  // Becomes part of the test's name, so it must be unique and use only characters GoogleTest
  // accepts there.
  const char* name;
  std::optional<std::string> argument;
  DataFolder::Environment environment;
  std::string expected;
};

class DataFolderResolve : public testing::TestWithParam<ResolveCase> {};

TEST_P(DataFolderResolve, TakesTheFirstSourceThatIsSet) {
  const ResolveCase& example = GetParam();
  EXPECT_EQ(DataFolder::Resolve(example.argument, example.environment).string(), example.expected);
}

// With all three sources set, a case shows precedence: an argument wins over them, and without one
// /env/data does.
const DataFolder::Environment kEverything{"/env/data", "/xdg", "/home/ana"};

INSTANTIATE_TEST_SUITE_P(
    Sources, DataFolderResolve,
    testing::Values(ResolveCase{"ArgumentFirst", "/arg/data", kEverything, "/arg/data"},
                    ResolveCase{"ThenTidewellDataDir", std::nullopt, kEverything, "/env/data"},
                    ResolveCase{"ThenXdgDataHome",
                                std::nullopt,
                                {std::nullopt, "/xdg", "/home/ana"},
                                "/xdg/tidewell"},
                    ResolveCase{"ThenHome",
                                std::nullopt,
                                {std::nullopt, std::nullopt, "/home/ana"},
                                "/home/ana/.local/share/tidewell"},
                    ResolveCase{"EmptyValuesCountAsUnset",
                                "",
                                {"", "", "/home/ana"},
                                "/home/ana/.local/share/tidewell"}),
    [](const testing::TestParamInfo<ResolveCase>& info) { return info.param.name; });

TEST(DataFolder, WithNothingToGoOnResolvingFailsWithAHint) {
  EXPECT_THROW(DataFolder::Resolve(std::nullopt, {}), Platform::PreferencesError);
}

TEST(DataFolder, PrepareCreatesMissingParents) {
  TestSupport::TemporaryFolder root;
  // None of the three levels exists yet, so creating just the last one would fail.
  const auto folder = root.Path() / "a" / "b" / "tidewell";
  DataFolder::Prepare(folder);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  DataFolder::Prepare(folder);  // an existing folder is fine
}

TEST(DataFolder, AFolderThatCannotBeCreatedIsNamedInTheError) {
  TestSupport::TemporaryFolder root;
  // The temporary stream closes at the end of this statement, so a regular file is on disk before
  // Prepare tries to create a folder beneath it.
  std::ofstream(root.Path() / "file") << "in the way";
  const auto folder = root.Path() / "file" / "tidewell";
  try {
    DataFolder::Prepare(folder);
    // Reached only if Prepare did not throw; without it a silent success would pass the test.
    FAIL() << "expected an error";
  } catch (const Platform::PreferencesError& error) {
    EXPECT_NE(std::string(error.what()).find(folder.string()), std::string::npos) << error.what();
  }
}

}  // namespace
