/*
 * Checks which origin a load reports and how loaded values are read back. Each test puts a service
 * over a scripted source, and the Load helper subscribes before it lets the source answer, so the
 * returned vector holds the origins reported for one load. The service keeps values between loads,
 * so the order of loads within a test matters.
 */
#include <gtest/gtest.h>

#include "libs/configurations/ConfigurationService.h"
#include "platform/remoteconfig/testing/ScriptedRemoteConfigSource.h"

namespace Morvane::Configurations {
namespace {

using Platform::RemoteConfigResult;
using Platform::Testing::ScriptedRemoteConfigSource;

std::vector<ConfigOrigin> Load(ConfigurationService& service, ScriptedRemoteConfigSource& source,
                               const RemoteConfigResult& answer) {
  std::vector<ConfigOrigin> origins;
  // The callback writes to a local vector by reference, so the source has to be answered before
  // this function returns.
  service.Load("", "").Subscribe([&](ConfigOrigin origin) { origins.push_back(origin); });
  source.Answer(answer);
  return origins;
}

TEST(ConfigurationService, LoadsReportWhereTheValuesComeFrom) {
  auto source = std::make_shared<ScriptedRemoteConfigSource>();
  ConfigurationService service(source);

  // The same failed answer gives Defaults here and Cached two loads later, because a good answer
  // came in between.
  EXPECT_EQ(Load(service, *source, {false, {}}), std::vector<ConfigOrigin>{ConfigOrigin::Defaults});
  EXPECT_EQ(Load(service, *source, {true, {{"force_experiment_none", "variant"}}}),
            std::vector<ConfigOrigin>{ConfigOrigin::Remote});
  EXPECT_EQ(Load(service, *source, {false, {}}), std::vector<ConfigOrigin>{ConfigOrigin::Cached});
  EXPECT_EQ(service.GetString("force_experiment_none", ""), "variant");
  EXPECT_EQ(service.GetString("absent", "fallback"), "fallback");
}

TEST(ConfigurationService, WithoutASourceLoadsAnswerDefaultsAtOnce) {
  auto source = std::make_shared<ScriptedRemoteConfigSource>(false);
  ConfigurationService service(source);
  std::vector<ConfigOrigin> origins;
  bool completed = false;
  // The scripted source is never answered here, so both callbacks have to run during Subscribe.
  service.Load("prod", "user")
      .Subscribe([&](ConfigOrigin origin) { origins.push_back(origin); },
                 [&] { completed = true; });
  EXPECT_EQ(origins, std::vector<ConfigOrigin>{ConfigOrigin::Defaults});
  EXPECT_TRUE(completed);
  EXPECT_EQ(service.EnvironmentId(), "prod");
}

TEST(ConfigurationService, BoolsAreReadFromTheirTexts) {
  auto source = std::make_shared<ScriptedRemoteConfigSource>();
  ConfigurationService service(source);
  Load(service, *source,
       {true, {{"a", "TRUE"}, {"b", "0"}, {"c", "maybe"}, {"d", "false"}, {"e", "1"}}});
  struct Case {
    const char* key;
    bool fallback;
    bool expected;
  };
  // For "a", "b", "d" and "e" the fallback is the opposite of the expected value, so returning the
  // fallback would fail. "maybe" is no recognised text, so "c" follows its fallback both ways.
  const Case cases[] = {{"a", false, true},  {"b", true, false}, {"c", true, true},
                        {"c", false, false}, {"d", true, false}, {"e", false, true},
                        {"none", true, true}};
  for (const Case& c : cases) EXPECT_EQ(service.GetBool(c.key, c.fallback), c.expected) << c.key;
}

}  // namespace
}  // namespace Morvane::Configurations
