#include "platform/engine/app/Launcher.h"

#include <cstdio>
#include <memory>

#include "Version.h"
#include "libs/utils/DateTime.h"
#include "libs/utils/RandomGenerator.h"
#include "platform/clock/SystemClock.h"
#include "platform/clock/VirtualClock.h"
#include "platform/engine/Capture.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Stage.h"
#include "platform/engine/audio/SdlAudioDevice.h"
#include "platform/engine/automation/ScriptRunner.h"
#include "platform/engine/headless/HeadlessBackend.h"
#include "platform/engine/sdl/SdlBackend.h"

namespace Engine {

namespace {

void Fail(const std::string& message) { std::fprintf(stderr, "tidewell: %s\n", message.c_str()); }

// Headless runs read a virtual wall clock that starts at --now (local time in --tz) and moves
// with frame time. Without --now it starts at the real time, so only frame pacing is virtual.
std::shared_ptr<Platform::VirtualClock> InstallVirtualClock(const LaunchOptions& options) {
  std::string zone = options.timeZone.value_or(Platform::SystemClock().TimeZone());
  auto clock = std::make_shared<Platform::VirtualClock>(Platform::SystemClock().NowUnixTicks(), zone);
  Platform::Clock::Use(clock);
  if (options.now) clock->SetNow(Morvane::Utils::ToUnixTicks(Morvane::Utils::DateTime::ParseIso(*options.now)));
  return clock;
}

std::string KnownScenes() {
  std::string names;
  for (const auto& name : SceneRegistry::Names()) names += (names.empty() ? "" : ", ") + name;
  return names;
}

int RunScript(const LaunchOptions& options, Stage& stage, FrameLoop& loop) {
  Automation automation(
      stage, [&loop](double seconds) { loop.RunFor(seconds); },
      [&](const std::filesystem::path& file) { return Capture::Screen(stage, loop.GetRenderer(), file); });
  ScriptRunner runner(automation, options.shots);
  if (auto failure = runner.RunFile(*options.script)) {
    Fail(*failure);
    return 1;
  }
  return 0;
}

int RunWith(Backend& backend, const LaunchOptions& options, const std::string& scene) {
  Stage stage;
  FrameLoop loop(backend, stage);
  if (!SceneRegistry::Has(scene)) {
    Fail("no scene named \"" + scene + "\" (known: " + KnownScenes() + ")");
    return 2;
  }
  stage.LoadScene(scene);
  loop.RunFrame();
  if (options.script) return RunScript(options, stage, loop);
  if (!options.headless) loop.Run();
  return 0;
}

}  // namespace

int Launcher::Run(const LaunchOptions& options, const std::string& startScene) {
  std::string scene = options.scene.value_or(startScene);
  if (options.seed) Morvane::Utils::RandomGenerator::Run().Seed(*options.seed);
  if (options.headless) {
    AudioDevice::Use(OpenAudioDevice(true));
    HeadlessBackend backend(options.size, InstallVirtualClock(options));
    return RunWith(backend, options, scene);
  }
  if (options.timeZone) Platform::Clock::Use(std::make_shared<Platform::SystemClock>(options.timeZone));
  std::string error;
  auto window = SdlBackend::Open(options.size, Tidewell::kProductName, error);
  if (!window) {
    Fail("cannot open a window (" + error + ").\n"
         "  No display? Run without one: tidewell --headless --script FILE\n"
         "  or under a virtual display: xvfb-run -a tidewell");
    return 2;
  }
  // Without a sound card the window runs silently.
  AudioDevice::Use(OpenAudioDevice(false));
  return RunWith(*window, options, scene);
}

}  // namespace Engine
