// The first load of every built screen (scene built and its first frame drawn, at 450 x 800) with
// 0, 10 and 20 years of daily check-ins and daily learnings stored, and, given a data folder a
// year of use left behind (the year test keeps one with TIDEWELL_YEAR_STORE=DIR), with that
// folder, as the binary runs it: the real store on disk, the real scene table. Each figure is
// measured in a fresh process on a fresh copy of the folder, so no picture, text or document is
// cached from an earlier measurement and nothing an earlier load wrote is there; the splash is
// shown first for its second (as in every run), with the check-ins and fonts it prepares while it
// shows. The row "StartUp" is a whole start instead: the store opened, the scenes registered, the
// splash and the start-up sequence up to the first screen's first frame. Prints the median of
// RUNS (default 5) per cell and the ratios to no history; SAMPLES=1 also prints every sample to
// stderr. The figure is the loading thread's processor time, which other programs on the machine
// do not add to; a virtual machine whose host is busy still runs slower, so compare figures
// measured together, or count instructions (see TimedLoad).
//   build/bench/screens/screens_bench [--year DIR] [SCENE...]
// Targets: at most 16 ms per screen at ten years, at most 30 ms at twenty.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/infra/Boot.h"
#include "app/infra/Context.h"
#include "app/infra/providers/ServiceProvider.h"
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
// The year test lives 2026; its store is opened on the morning after.
const DateTime kAfterTheYear(2027, 1, 1, 10, 30, 0, 0, DateTimeKind::Local);

// One learning received on each of the `days` days before `newest`, oldest first, as home
// stores them: quotes of the catalogue in turn.
std::string Learnings(int days, const DateTime& newest) {
  const std::int64_t last = Morvane::Utils::ToUnixSeconds(newest) - 86400;
  std::string text = "[";
  for (int day = 0; day < days; ++day) {
    if (day > 0) text += ",";
    text += R"({"id":")" + std::to_string(day % 99 + 1) + R"(","date":)" +
            std::to_string(last - std::int64_t{days - 1 - day} * 86400) + R"(,"type":0})";
  }
  return text + "]";
}

// A data folder as years of use leave it: a profile (so screens act as for a returning person),
// one check-in a day and the day's learning of each of those days.
void Seed(const fs::path& folder, int years) {
  auto store = Platform::SqlitePreferencesStore::Open(folder);
  store->SetString("user", R"({"gender":"female","age":"25-34","role":"patient"})");
  if (years > 0) {
    TestSupport::DailyTracksFixture::Options options;
    options.days = years * 365;
    options.newest = kNow;
    store->SetString("daily_tracks", TestSupport::DailyTracksFixture::Generate(options));
    store->SetString("own_learnings", Learnings(years * 365, kNow));
  }
  store->Flush();
}

// The main thread's processor time: on a shared machine wall time mostly measures the others.
double CpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Apart, and never inlined or tail-called, so that a profiler can count this alone:
//   valgrind --tool=callgrind --toggle-collect='*TimedLoad*' screens_bench --measure ...
__attribute__((noinline)) void TimedLoad(Engine::HeadlessEngine& engine, const std::string& scene) {
  engine.LoadScene(scene);
  asm volatile("" ::: "memory");
}

// In the child: everything main does for --headless --scene, then the timed load. The start-up
// row times all of it, from opening the store to the first screen's first frame.
double LoadOnce(const fs::path& folder, const std::string& scene, const DateTime& now) {
  const bool startUp = scene == "StartUp";
  const double started = CpuMilliseconds();
  Application::Core::Infra::Boot::LoadSettings();
  Application::Core::Infra::Boot::OpenStorage(folder.string());
  Application::Core::View::Screens::Gallery::GalleryScene::Register();
  Application::Core::Infra::Boot::RegisterScenes();
  Engine::AudioDevice::Use(std::make_shared<Engine::SilentAudioDevice>());
  auto clock =
      std::make_shared<Platform::VirtualClock>(Morvane::Utils::ToUnixTicks(now), "Europe/Madrid");
  Platform::Clock::Use(clock);
  clock->SetNow(Morvane::Utils::ToUnixTicks(now));
  Engine::HeadlessEngine engine({450, 800}, clock);
  if (startUp) {
    // The first screen the start-up chooses: home, or the welcome for a store without a profile
    // (as the year's), or the passcode.
    const auto chosen = [&engine] {
      const std::string& current = engine.GetStage().CurrentScene();
      return current == "HomeScene" || current == "WelcomeScene" || current == "PasscodeScene";
    };
    engine.LoadScene(Application::Core::Infra::Boot::FirstScene());
    // Virtual time, so the splash's waits cost only the frames drawn during them.
    for (int frame = 0; frame < 30 * 10 && !chosen(); ++frame) engine.Step(1.0 / 30);
    if (!chosen()) return -1;
    return CpuMilliseconds() - started;
  }
  if (scene != "SplashScene") {
    // The splash's second, with what the app does while it shows, and the analytics service
    // and its HTTP client, which the start-up builds before the splash.
    Application::Core::Infra::Providers::ServiceProvider::AnalyticsService();
    engine.LoadScene("SplashScene");
    Morvane::Reactivex::Disposable warmUp = Application::Core::Infra::SplashWarmUp::Start();
    engine.Step(Application::Core::Infra::Context::kMinimumSplashSeconds);
  }
  double begin = CpuMilliseconds();
  TimedLoad(engine, scene);
  return CpuMilliseconds() - begin;
}

// One measurement in a fresh process (this program again, so nothing is shared with the parent's
// memory) on a fresh copy of `store`; negative when the child failed.
double Measure(const fs::path& store, const fs::path& scratch, const std::string& scene,
               const DateTime& now) {
  fs::remove_all(scratch);
  fs::copy(store, scratch, fs::copy_options::recursive);
  std::string command = "'" + fs::read_symlink("/proc/self/exe").string() + "' --measure '" +
                        scratch.string() + "' " + scene + " " + now.ToIsoString();
  FILE* child = popen(command.c_str(), "r");
  if (!child) return -1;
  double ms = -1;
  if (std::fscanf(child, "%lf", &ms) != 1) ms = -1;
  pclose(child);
  return ms;
}

struct Store {
  std::string label;
  fs::path folder;
  DateTime now;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "--measure") {
    std::printf("%f\n", LoadOnce(argv[2], argv[3], DateTime::ParseIso(argv[4])));
    return 0;
  }
  std::vector<std::string> scenes;
  fs::path year;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--year" && i + 1 < argc) {
      year = argv[++i];
    } else {
      scenes.push_back(argv[i]);
    }
  }
  if (scenes.empty()) {
    // The main screens first, then the activities and the rest of the app.
    scenes = {"StartUp",
              "SplashScene",
              "WelcomeScene",
              "LanguagesScene",
              "HomeScene",
              "TagsScene",
              "TrackScene",
              "CounterScene",
              "PledgeScene",
              "LearningsScene",
              "ActivitiesScene",
              "JournalScene",
              "JournalShareScene",
              "StatisticsScene",
              "SettingsScene",
              "Gallery",
              "LearningsAllScene",
              "QuotesScene",
              "QuoteScene",
              "StoryScene",
              "GameScene",
              "NewsScene",
              "ForumScene",
              "BreathScene",
              "MemoryScene",
              "MimicScene",
              "PuzzleScene",
              "DrawScene",
              "FidgetScene",
              "BubblesScene",
              "RainScene",
              "KalimbaScene",
              "TibetanScene",
              "PadmeScene",
              "WriteScene",
              "FocusScene",
              "HelpScene",
              "CallScene",
              "ContactsScene",
              "CardScene",
              "ShareScene",
              "SafetyPlanScene",
              "HopeBoxScene",
              "PasscodeScene",
              "PasscodeOfferScene",
              "PasscodeSettingsScene",
              "BackupScene",
              "DeleteDataScene"};
  }
  const int runs = std::max(1, std::getenv("RUNS") ? std::atoi(std::getenv("RUNS")) : 5);
  fs::path root =
      fs::temp_directory_path() / ("tidewell-screens-bench-" + std::to_string(getpid()));
  std::vector<Store> stores;
  for (int years : {0, 10, 20}) {
    stores.push_back({std::to_string(years) + " y", root / std::to_string(years), kNow});
    Seed(stores.back().folder, years);
  }
  if (!year.empty()) {
    if (!fs::exists(year / "prefs.sqlite3")) {
      std::fprintf(stderr, "screens_bench: no store in %s\n", year.c_str());
      return 1;
    }
    stores.push_back({"year", year, kAfterTheYear});
  }

  std::printf("first load, CPU ms (median of %d)", runs);
  for (const Store& store : stores) std::printf(" %8s", store.label.c_str());
  std::printf("   10:0   20:0\n");
  for (const std::string& scene : scenes) {
    std::vector<double> median;
    for (const Store& store : stores) {
      std::vector<double> samples;
      for (int run = 0; run < runs; ++run)
        samples.push_back(Measure(store.folder, root / "scratch", scene, store.now));
      std::sort(samples.begin(), samples.end());
      if (std::getenv("SAMPLES")) {
        for (double ms : samples) std::fprintf(stderr, "%.1f ", ms);
        std::fprintf(stderr, "(%s, %s)\n", scene.c_str(), store.label.c_str());
      }
      median.push_back(samples[samples.size() / 2]);
    }
    std::printf("%-32s", scene.c_str());
    for (double ms : median) std::printf(" %8.2f", ms);
    std::printf("  %5.2f  %5.2f\n", median[1] / median[0], median[2] / median[0]);
    std::fflush(stdout);
  }
  fs::remove_all(root);
  return 0;
}
