// The first load of every built screen (scene built and its first frame drawn, at 450 x 800) with
// 0, 10 and 20 years of daily check-ins stored, as the binary runs it: the real store on disk, the
// real scene table. Each figure is measured in a fresh process, so no picture, text or
// document is cached from an earlier measurement; the splash is shown first for its second (as in
// every run), with the check-ins and fonts it prepares while it shows. Prints the median of RUNS
// (default 5) per cell and the ratios to no history. The figure is the loading thread's processor
// time, which a busy machine does not inflate.
//   build/bench/screens/screens_bench [SCENE...]
// Targets: at most 16 ms at ten years, at most 30 ms at twenty.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/infra/Boot.h"
#include "app/infra/Context.h"
#include "app/infra/startup/SplashWarmUp.h"
#include "app/screens/gallery/GalleryScene.h"
#include "core/time/DateTime.h"
#include "platform/clock/VirtualClock.h"
#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/audio/SilentAudioDevice.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "platform/preferences/SqlitePreferencesStore.h"
#include "tests/support/DailyTracksFixture.h"

namespace {

namespace fs = std::filesystem;
using Morvane::Utils::DateTime;
using Morvane::Utils::DateTimeKind;

const DateTime kNow(2026, 3, 15, 10, 30, 0, 0, DateTimeKind::Local);

// A data folder as years of use leave it: a profile (so screens act as for a returning person)
// and one check-in a day.
void Seed(const fs::path& folder, int years) {
  auto store = Platform::SqlitePreferencesStore::Open(folder);
  store->SetString("user", R"({"gender":"female","age":"25-34","role":"patient"})");
  if (years > 0) {
    TestSupport::DailyTracksFixture::Options options;
    options.days = years * 365;
    options.newest = kNow;
    store->SetString("daily_tracks", TestSupport::DailyTracksFixture::Generate(options));
  }
  store->Flush();
}

// The main thread's processor time: on a shared machine wall time mostly measures the others.
double CpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// In the child: everything main does for --headless --scene, then the timed load.
double LoadOnce(const fs::path& folder, const std::string& scene) {
  Application::Core::Infra::Boot::LoadSettings();
  Application::Core::Infra::Boot::OpenStorage(folder.string());
  Application::Core::View::Screens::Gallery::GalleryScene::Register();
  Application::Core::Infra::Boot::RegisterScenes();
  Engine::AudioDevice::Use(std::make_shared<Engine::SilentAudioDevice>());
  auto clock =
      std::make_shared<Platform::VirtualClock>(Morvane::Utils::ToUnixTicks(kNow), "Europe/Madrid");
  Platform::Clock::Use(clock);
  clock->SetNow(Morvane::Utils::ToUnixTicks(kNow));
  Engine::HeadlessEngine engine({450, 800}, clock);
  if (scene != "SplashScene") {
    // The splash's second, with what the app does while it shows.
    engine.LoadScene("SplashScene");
    Morvane::Reactivex::Disposable warmUp = Application::Core::Infra::SplashWarmUp::Start();
    engine.Step(Application::Core::Infra::Context::kMinimumSplashSeconds);
  }
  double begin = CpuMilliseconds();
  engine.LoadScene(scene);
  return CpuMilliseconds() - begin;
}

// One measurement in a fresh process (this program again, so nothing is shared with the parent's
// memory); negative when the child failed.
double Measure(const fs::path& folder, const std::string& scene) {
  std::string command = "'" + fs::read_symlink("/proc/self/exe").string() + "' --measure '" +
                        folder.string() + "' " + scene;
  FILE* child = popen(command.c_str(), "r");
  if (!child) return -1;
  double ms = -1;
  if (std::fscanf(child, "%lf", &ms) != 1) ms = -1;
  pclose(child);
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--measure") {
    std::printf("%f\n", LoadOnce(argv[2], argv[3]));
    return 0;
  }
  std::vector<std::string> scenes(argv + 1, argv + argc);
  if (scenes.empty()) {
    scenes = {"SplashScene",  "WelcomeScene",      "LanguagesScene",  "HomeScene",
              "TagsScene",    "TrackScene",        "CounterScene",    "PledgeScene",
              "JournalScene", "JournalShareScene", "StatisticsScene", "SettingsScene",
              "Gallery"};
  }
  const int runs = std::max(1, std::getenv("RUNS") ? std::atoi(std::getenv("RUNS")) : 5);
  const int yearsList[] = {0, 10, 20};
  fs::path root =
      fs::temp_directory_path() / ("tidewell-screens-bench-" + std::to_string(getpid()));
  for (int years : yearsList) Seed(root / std::to_string(years), years);

  std::printf("first load, CPU ms (median of %d)     0 y     10 y     20 y   10:0   20:0\n", runs);
  for (const std::string& scene : scenes) {
    double median[3];
    for (int i = 0; i < 3; ++i) {
      std::vector<double> samples;
      for (int run = 0; run < runs; ++run)
        samples.push_back(Measure(root / std::to_string(yearsList[i]), scene));
      std::sort(samples.begin(), samples.end());
      median[i] = samples[samples.size() / 2];
    }
    std::printf("%-32s %7.2f  %7.2f  %7.2f  %5.2f  %5.2f\n", scene.c_str(), median[0], median[1],
                median[2], median[1] / median[0], median[2] / median[0]);
    std::fflush(stdout);
  }
  fs::remove_all(root);
  return 0;
}
