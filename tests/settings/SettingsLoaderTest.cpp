/*
 * Checks how settings are put together from built-in defaults, a TOML file and environment
 * variables, with the later source winning. Each test fills a Sources value, loads it and compares
 * the resulting fields, and most also look at the captured log. Bad input is expected to cost only
 * the affected setting or file, never the whole load, and to be logged without its value. The last
 * test holds the example file to the same table of entries that the defaults come from.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/settings/SettingsLoader.h"
#include "platform/settings/SettingsTable.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

namespace Platform {
namespace {

class SettingsLoaderTest : public ::testing::Test {
 protected:
  // Each call overwrites the same file. The temporary stream is closed at the end of its
  // statement, so the text is on disk before the path is returned.
  std::filesystem::path WriteFile(const std::string& text) {
    const auto path = folder_.Path() / "settings.toml";
    std::ofstream(path) << text;
    return path;
  }

  TestSupport::TemporaryFolder folder_;
  TestSupport::LogCapture log_;
};

TEST_F(SettingsLoaderTest, TheEnvironmentOverridesTheFileWhichOverridesTheDefaults) {
  SettingsLoader::Sources sources;
  sources.file = WriteFile(
      "[analytics]\napi_key = \"file-key\"\nendpoint = \"http://127.0.0.1:9/batch\"\n"
      "[mail]\nport = 2525\nhost = \"mail.example\"\n");
  // A variable is named after its key: analytics.api_key becomes TIDEWELL_ANALYTICS_API_KEY. One
  // variable here has a value and must win, the other is empty and must not.
  sources.environment = {{"TIDEWELL_ANALYTICS_API_KEY", "env-key"}, {"TIDEWELL_MAIL_HOST", ""}};

  const Settings settings = SettingsLoader::Load(sources);

  EXPECT_EQ(settings.analyticsApiKey, "env-key");
  EXPECT_EQ(settings.analyticsEndpoint, "http://127.0.0.1:9/batch");
  EXPECT_EQ(settings.mailPort, 2525);
  EXPECT_EQ(settings.mailHost, "mail.example") << "an empty variable counts as unset";
  // The share link is in neither source, so the default has to come through.
  EXPECT_EQ(settings.shareLink, SettingsTable::Defaults().shareLink);
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(SettingsLoaderTest, NoSecretHasABuiltInValue) {
  const Settings defaults = SettingsTable::Defaults();
  for (const SettingEntry& entry : SettingsTable::Entries()) {
    if (entry.secret) {
      EXPECT_TRUE(entry.builtIn.empty()) << entry.key;
    }
  }
  EXPECT_TRUE(defaults.analyticsApiKey.empty());
  // A setting that is not secret does have a default, so the empty key above is not just the
  // result of an empty table.
  EXPECT_FALSE(defaults.analyticsEndpoint.empty());
}

TEST_F(SettingsLoaderTest, DescribeNeverShowsASecret) {
  Settings settings = SettingsTable::Defaults();
  // The value repeats one half twice, and the search below looks for that half, so a shortened
  // secret would be found as well as a full one.
  settings.analyticsApiKey = "0123456789abcdef0123456789abcdef";
  settings.measurementApiSecret = "mp-secret-value";
  settings.mailPassword = "hunter2-password";

  const std::string text = settings.Describe();

  EXPECT_EQ(text.find("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(text.find("mp-secret-value"), std::string::npos);
  EXPECT_EQ(text.find("hunter2"), std::string::npos);
  // A secret that has a value is shown only as (set), while a setting without one shows nothing
  // after the equals sign.
  EXPECT_NE(text.find("analytics.api_key = (set)"), std::string::npos);
  EXPECT_NE(text.find("mail.user = \n"), std::string::npos);
}

TEST_F(SettingsLoaderTest, ABrokenFileIsLoggedWithoutItsTextAndTheEnvironmentStillApplies) {
  SettingsLoader::Sources sources;
  // The closing quote is missing, so the file cannot be parsed and the key's text sits right where
  // the parser fails.
  sources.file = WriteFile("[analytics]\napi_key = \"leaked-secret\n");
  sources.environment = {{"TIDEWELL_SHARE_LINK", "https://share.example"}};

  const Settings settings = SettingsLoader::Load(sources);

  EXPECT_TRUE(settings.analyticsApiKey.empty());
  EXPECT_EQ(settings.shareLink, "https://share.example");
  ASSERT_EQ(log_.Lines().size(), 1u);
  EXPECT_FALSE(log_.Contains("leaked-secret"));
}

TEST_F(SettingsLoaderTest, WrongTypesAndUnknownKeysAreSkippedByName) {
  SettingsLoader::Sources sources;
  // A number where text belongs, text where a number belongs, and an unknown key. The valid user
  // between them must still load.
  sources.file = WriteFile(
      "[analytics]\napi_key = 12345\n[mail]\nport = \"abc\"\nuser = \"me\"\n[typo]\nkey = 1\n");
  // This starts with digits but is not a whole number. With the file's port refused too, the
  // default 587 remains.
  sources.environment = {{"TIDEWELL_MAIL_PORT", "25x"}};

  const Settings settings = SettingsLoader::Load(sources);

  EXPECT_TRUE(settings.analyticsApiKey.empty());
  EXPECT_EQ(settings.mailPort, 587);
  EXPECT_EQ(settings.mailUser, "me");
  EXPECT_TRUE(log_.Contains("\"analytics.api_key\""));
  EXPECT_TRUE(log_.Contains("\"mail.port\""));
  EXPECT_TRUE(log_.Contains("\"typo.key\""));
  EXPECT_TRUE(log_.Contains("TIDEWELL_MAIL_PORT"));
  // Messages name the setting but leave out its value, since a mistyped value may still be a
  // secret.
  EXPECT_FALSE(log_.Contains("12345"));
}

// A whole number written as a float is still a number; one no int can hold is the wrong type,
// however far out it lies.
TEST_F(SettingsLoaderTest, AFloatCountsOnlyWhenItIsAWholeNumberWithinRange) {
  // The text 2525.0 gives 2525, and the refused values leave the default 587. TOML allows inf and
  // nan as floats, and converting those or 2e66 to int is undefined in C++, so the range has to be
  // checked before the conversion.
  const struct {
    const char* port;
    int expected;
  } cases[] = {{"2525.0", 2525}, {"2525.5", 587}, {"2e66", 587},
               {"-1e300", 587},  {"inf", 587},    {"nan", 587}};
  for (const auto& entry : cases) {
    SettingsLoader::Sources sources;
    sources.file = WriteFile(std::string("[mail]\nport = ") + entry.port + "\n");
    EXPECT_EQ(SettingsLoader::Load(sources).mailPort, entry.expected) << entry.port;
  }
}

TEST_F(SettingsLoaderTest, AMissingFileLeavesTheDefaults) {
  SettingsLoader::Sources sources;
  sources.file = folder_.Path() / "absent.toml";

  EXPECT_EQ(SettingsLoader::Load(sources).Describe(), SettingsTable::Defaults().Describe());
  // Having no file is a normal case, so it leaves no line in the log.
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(SettingsLoaderTest, TheExampleFileDocumentsEverySettingAndLoadsCleanly) {
  const char* root = std::getenv("TIDEWELL_SOURCE_DIR");
  ASSERT_NE(root, nullptr) << "run through ctest, which names the source folder";
  const auto example = std::filesystem::path(root) / "settings.example.toml";
  std::ifstream in(example);
  ASSERT_TRUE(in) << example;
  // The extra parentheses around the first iterator keep this from being read as a function
  // declaration.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The search is for the variable's name, so a new entry in the table fails here until the
  // example file mentions it.
  for (const SettingEntry& entry : SettingsTable::Entries()) {
    EXPECT_NE(text.find(std::string(entry.environmentVariable)), std::string::npos) << entry.key;
  }
  SettingsLoader::Sources sources;
  sources.file = example;
  // The result is not needed: a wrong type or unknown key in the example would show up as a line
  // in the log.
  SettingsLoader::Load(sources);
  EXPECT_TRUE(log_.Lines().empty());
}

}  // namespace
}  // namespace Platform
