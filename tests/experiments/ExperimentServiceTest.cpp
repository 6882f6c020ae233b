/*
 * Checks how a device gets its experiment segment and keeps it, with the choice stored under
 * "experiment_" plus the experiment's name. Three tests call ExperimentService directly; the last
 * goes through InitializeExperiment with a scripted remote configuration. Each test opens its own
 * memory storage before it touches a service, so what is stored comes from that test alone.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/infra/initializers/InitializeExperiment.h"
#include "libs/experiments/AudienceRepository.h"
#include "libs/experiments/ExperimentService.h"
#include "libs/storage/StorageService.h"
#include "platform/remoteconfig/testing/ScriptedRemoteConfigSource.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Morvane::Experiments {
namespace {

using Storage::StorageService;
const std::vector<std::string> kSegments{"control", "variant"};

TEST(ExperimentService, AFreshDeviceGetsOneSegmentAndKeepsItAcrossStarts) {
  std::set<std::string> drawn;
  for (int device = 0; device < 40; ++device) {
    // Scoped to the loop body, so each pass is a device with nothing stored.
    TestSupport::ScopedMemoryStorage storage;
    const std::string first =
        ExperimentService().Initialize("none", kSegments, ExperimentAudience::Any);
    EXPECT_TRUE(first == "control" || first == "variant") << first;
    EXPECT_EQ(StorageService::GetString("experiment_none"), first);
    for (int start = 0; start < 3; ++start) {
      // A new service object stands for an app start: only the storage can carry the segment over.
      EXPECT_EQ(ExperimentService().Initialize("none", kSegments, ExperimentAudience::Any), first);
    }
    drawn.insert(first);
  }
  // With even, independent draws, forty devices would all agree with a chance of 2 × 0.5^40, about
  // 2 in 10^12.
  EXPECT_EQ(drawn.size(), 2u) << "both segments are drawn over forty devices";
}

TEST(ExperimentService, AForcedSegmentWinsWhileItIsSet) {
  TestSupport::ScopedMemoryStorage storage;
  StorageService::SaveString("experiment_none", "control");
  std::string forced = "variant";
  ExperimentService service;

  EXPECT_EQ(service.Initialize("none", kSegments, ExperimentAudience::Any, [&] { return forced; }),
            "variant");
  forced = "";
  // The callback captured `forced` by reference, so GetSegment has to ask it again instead of
  // keeping Initialize's answer.
  EXPECT_EQ(service.GetSegment(), "control");
  EXPECT_EQ(StorageService::GetString("experiment_none"), "control");
}

TEST(ExperimentService, TheNewAudienceTakesOnlyDevicesNewToExperiments) {
  TestSupport::ScopedMemoryStorage storage;
  EXPECT_NE(ExperimentService().Initialize("first", kSegments, ExperimentAudience::New), "none");
  EXPECT_TRUE(StorageService::GetBool("experiment_audience", false));
  // Order matters: the call for "first" set the experiment_audience flag, which now shuts this
  // device out.
  EXPECT_EQ(ExperimentService().Initialize("second", kSegments, ExperimentAudience::New), "none");
  // The last callback answers true and admits the device despite the flag.
  EXPECT_NE(ExperimentService().Initialize("third", kSegments, ExperimentAudience::New, {},
                                           [] { return true; }),
            "none");
  EXPECT_EQ(ExperimentService().Initialize("empty", {}, ExperimentAudience::Any), "none");
}

TEST(InitializeExperiment, UsesTheRemoteForceValueOfTheNoneExperiment) {
  TestSupport::ScopedMemoryStorage storage;
  auto source = std::make_shared<Platform::Testing::ScriptedRemoteConfigSource>();
  auto configuration = std::make_shared<Configurations::ConfigurationService>(source);
  auto experiments = std::make_shared<ExperimentService>();
  Application::Core::Infra::Initializers::InitializeExperiment initialize(nullptr, experiments,
                                                                          configuration);

  // Runs before the configuration has answered, so this is the device's own draw.
  const std::string drawn = initialize.Execute();
  configuration->Load("", "").Subscribe();
  source->Answer({true, {{"force_experiment_none", "holdout"}}});

  EXPECT_EQ(experiments->GetSegment(), "holdout");
  // The forced value overrides the answer only; the stored draw stays.
  EXPECT_EQ(StorageService::GetString("experiment_none"), drawn);
}

}  // namespace
}  // namespace Morvane::Experiments
