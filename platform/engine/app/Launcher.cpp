#include "platform/engine/app/Launcher.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

#include "Version.h"
#include "core/reactivex/MainThread.h"
#include "core/time/DateTime.h"
#include "platform/clock/SystemClock.h"
#include "platform/clock/VirtualClock.h"
#include "platform/engine/AppLifecycle.h"
#include "platform/engine/Capture.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Stage.h"
#include "platform/engine/audio/SdlAudioDevice.h"
#include "platform/engine/automation/ScriptRunner.h"
#include "platform/engine/headless/HeadlessBackend.h"
#include "platform/engine/sdl/SdlBackend.h"
#include "platform/media/FileChooser.h"
#include "platform/media/VoiceRecorder.h"

namespace Engine {

namespace {

void Fail(const std::string& message) { std::fprintf(stderr, "tidewell: %s\n", message.c_str()); }

// Headless runs read a virtual wall clock that starts at --now (local time in --tz) and moves
// with frame time. Without --now it starts at the real time, so only frame pacing is virtual.
std::shared_ptr<Platform::VirtualClock> InstallVirtualClock(const LaunchOptions& options) {
  std::string zone = options.timeZone.value_or(Platform::SystemClock().TimeZone());
  auto clock =
      std::make_shared<Platform::VirtualClock>(Platform::SystemClock().NowUnixTicks(), zone);
  Platform::Clock::Use(clock);
  if (options.now)
    clock->SetNow(Morvane::Utils::ToUnixTicks(Morvane::Utils::DateTime::ParseIso(*options.now)));
  return clock;
}

std::string KnownScenes() {
  std::string names;
  for (const auto& name : SceneRegistry::Names()) names += (names.empty() ? "" : ", ") + name;
  return names;
}

// A script stopped by SIGTERM ends at once; the frame loop has already paused the app.
struct ScriptTerminated {};

int RunScript(const LaunchOptions& options, Stage& stage, FrameLoop& loop) {
  Automation automation(
      stage,
      [&loop](double seconds) {
        loop.RunFor(seconds);
        if (AppLifecycle::TerminationRequested()) throw ScriptTerminated{};
      },
      [&](const std::filesystem::path& file) {
        return Capture::Screen(stage, loop.GetRenderer(), file);
      });
  ScriptRunner runner(automation, options.shots);
  try {
    if (auto failure = runner.RunFile(*options.script)) {
      Fail(*failure);
      return 1;
    }
  } catch (const ScriptTerminated&) {
    Fail("stopped by SIGTERM; what was on screen has been stored");
    return 143;
  }
  return 0;
}

// Opening the sound card takes a tenth of a second or more (longer still when there is none and
// SDL gives up), so in a window it starts only once the first frame is on screen, on its own
// thread, and the device is installed at the start of a later frame. Until then the app is
// silent; nothing plays sound before home, which comes two seconds later.
class AudioOpener {
 public:
  void Start() {
    if (thread_.joinable()) return;
    thread_ = std::thread([] {
      std::shared_ptr<AudioDevice> device = OpenAudioDevice(false);
      Morvane::Reactivex::MainThread::Post([device] { AudioDevice::Use(device); });
    });
  }
  ~AudioOpener() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};

// For start-up benchmarks: with TIDEWELL_REPORT_FIRST_FRAME=SCENE the first frame of that scene
// on screen is reported on standard output as "first-frame SCENE UNIX_NANOSECONDS".
void ReportFirstFrameOf(FrameLoop& loop, Stage& stage, std::function<void()> alsoOnPresent) {
  const char* wanted = std::getenv("TIDEWELL_REPORT_FIRST_FRAME");
  std::string scene = wanted ? wanted : "";
  auto reported = std::make_shared<bool>(scene.empty());
  loop.OnPresented([&stage, scene, reported, alsoOnPresent = std::move(alsoOnPresent)] {
    if (alsoOnPresent) alsoOnPresent();
    if (*reported || stage.CurrentScene() != scene) return;
    *reported = true;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf(
        "first-frame %s %lld\n", scene.c_str(),
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
  });
}

int RunWith(Backend& backend, const LaunchOptions& options, const std::string& scene,
            const std::function<void()>& beforeFirstScene) {
  AudioOpener audio;
  Stage stage;
  FrameLoop loop(backend, stage);
  if (!SceneRegistry::Has(scene)) {
    Fail("no scene named \"" + scene + "\" (known: " + KnownScenes() + ")");
    return 2;
  }
  std::function<void()> afterFirstFrame;
  if (!options.headless) afterFirstFrame = [&audio] { audio.Start(); };
  ReportFirstFrameOf(loop, stage, afterFirstFrame);
  if (beforeFirstScene) beforeFirstScene();
  stage.LoadScene(scene);
  loop.RunFrame();
  if (options.script) return RunScript(options, stage, loop);
  if (!options.headless) loop.Run();
  return 0;
}

}  // namespace

int Launcher::Run(const LaunchOptions& options, const std::string& startScene,
                  const std::function<void()>& beforeFirstScene) {
  std::string scene = options.scene.value_or(startScene);
  AppLifecycle::InstallTerminationHandler();
  if (options.headless) {
    AudioDevice::Use(OpenAudioDevice(true));
    HeadlessBackend backend(options.size, InstallVirtualClock(options));
    backend.SetWaitsForBackgroundWork(true);
    return RunWith(backend, options, scene, beforeFirstScene);
  }
  if (options.timeZone)
    Platform::Clock::Use(std::make_shared<Platform::SystemClock>(options.timeZone));
  AppLifecycle::UseRealLaunchTime();
  std::string error;
  auto window = SdlBackend::Open(options.size, Tidewell::kProductName, error);
  if (!window) {
    Fail("cannot open a window (" + error +
         ").\n"
         "  No display? Run without one: tidewell --headless --script FILE\n"
         "  or under a virtual display: xvfb-run -a tidewell");
    return 2;
  }
  // The desktop's file chooser and the microphone; a headless run keeps the stand-ins that
  // ask for a typed path and find no microphone, so scripts never wait for a person.
  Platform::FileChooser::Use(std::make_shared<Platform::PortalFileChooser>());
  Platform::VoiceRecorder::Use(std::make_shared<Platform::SdlVoiceRecorder>());
  // The sound card opens after the first frame (see AudioOpener); without one the window runs
  // silently.
  return RunWith(*window, options, scene, beforeFirstScene);
}

}  // namespace Engine
