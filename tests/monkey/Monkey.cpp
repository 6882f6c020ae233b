// A seeded monkey: the whole app, headless in virtual time, given random taps on whatever can be
// tapped, drags, typed texts, back keys and waits, with a jump to every scene in turn. It fails
// (exit code 1) when the app throws, when the database fails its integrity check, when any
// document was set aside as unreadable, or when resident memory grows by more than 10 MB after
// the first thousandth of the run. Sanitizer builds add their own reports.
//
//   monkey [--events N] [--seed S] [--data-dir DIR] [--memory-every N]
//
// --memory-every N prints resident and allocated memory every N events, to see whether growth is
// steady (kept by mistake) or levels off (a cache filling up to its bound).
#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/domain/passcode/OffFrame.h"
#include "app/infra/Boot.h"
#include "core/time/Clock.h"
#include "core/time/DateTime.h"
#include "libs/utils/RandomGenerator.h"
#include "platform/clock/VirtualClock.h"
#include "platform/engine/Button.h"
#include "platform/engine/ImageCache.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/ShadowCache.h"
#include "platform/engine/audio/SdlAudioDevice.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "platform/engine/widgets/ScrollView.h"
#include "platform/engine/widgets/TextInput.h"
#include "platform/settings/DevelopmentMode.h"

using Application::Core::Infra::Boot;

namespace {

struct Options {
  int events = 10000;
  std::uint64_t seed = 1;
  std::filesystem::path dataDir;
  int memoryEvery = 0;
};

// Memory the process holds, not what the allocator keeps spare: freed memory goes back to the
// system first, so a burst that was freed again does not count as growth.
long ResidentKilobytes() {
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Nodes a finger could reach: active, visible, with a button, a text input or a scroll view.
void Collect(const Engine::Node& node, std::vector<const Engine::Node*>& taps,
             std::vector<const Engine::Node*>& drags) {
  if (!node.ActiveSelf()) return;
  if (Engine::Automation::IsVisible(node)) {
    if (node.GetComponent<Engine::Button>() || node.GetComponent<Engine::TextInput>())
      taps.push_back(&node);
    if (node.GetComponent<Engine::ScrollView>()) drags.push_back(&node);
  }
  for (const auto& child : node.Children()) Collect(*child, taps, drags);
}

// The path the automation resolves: the node's own path below the root it hangs from.
std::string PathOf(const Engine::Node& node) {
  const std::string path = node.Path();
  const std::size_t slash = path.find('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

const std::vector<std::string> kTexts = {
    "a",
    "Rain all day.",
    "Llovió todo el día, ¿y qué? ñandú",
    "🌊🌧️👍🏽",
    "مرحبا",
    std::string(600, 'x'),
    "line one\nline two",
    "\"quoted\" \\ back\\slash {\"json\":1}",
    "   ",
    "1234",
    "ana@example.org",
};

std::string Query(sqlite3* database, const char* sql) {
  std::string out;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK)
    return std::string("cannot ask: ") + sqlite3_errmsg(database);
  while (sqlite3_step(statement) == SQLITE_ROW) {
    if (!out.empty()) out += "\n";
    const unsigned char* text = sqlite3_column_text(statement, 0);
    out += text ? reinterpret_cast<const char*>(text) : "";
  }
  sqlite3_finalize(statement);
  return out;
}

int Check(const std::filesystem::path& folder) {
  int failures = 0;
  sqlite3* database = nullptr;
  const std::string file = (folder / "prefs.sqlite3").string();
  if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "monkey: cannot open %s\n", file.c_str());
    return 1;
  }
  const std::string integrity = Query(database, "PRAGMA integrity_check");
  if (integrity != "ok") {
    std::fprintf(stderr, "monkey: integrity check: %s\n", integrity.c_str());
    ++failures;
  }
  const std::string aside = Query(database, "SELECT key FROM prefs WHERE key LIKE '%.unreadable%'");
  if (!aside.empty()) {
    std::fprintf(stderr, "monkey: documents set aside:\n%s\n", aside.c_str());
    ++failures;
  }
  sqlite3_close(database);
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.find("aside") != std::string::npos || name.find("unreadable") != std::string::npos) {
      std::fprintf(stderr, "monkey: database file set aside: %s\n", name.c_str());
      ++failures;
    }
  }
  return failures;
}

Options Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--events") options.events = std::atoi(argv[i + 1]);
    if (option == "--seed") options.seed = std::strtoull(argv[i + 1], nullptr, 10);
    if (option == "--data-dir") options.dataDir = argv[i + 1];
    if (option == "--memory-every") options.memoryEvery = std::atoi(argv[i + 1]);
  }
  if (options.dataDir.empty())
    options.dataDir =
        std::filesystem::temp_directory_path() / ("tidewell-monkey-" + std::to_string(::getpid()));
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = Parse(argc, argv);
  std::filesystem::remove_all(options.dataDir);
  std::filesystem::create_directories(options.dataDir / "home");
  // Exports, settings and documents land in the run's own folder, never the user's.
  const std::string home = (options.dataDir / "home").string();
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", home.c_str(), 1);
  setenv("XDG_DOCUMENTS_DIR", home.c_str(), 1);
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  const std::filesystem::path data = options.dataDir / "data";

  // As a headless run with --now: the zone first, then the local start read in it.
  auto clock = std::make_shared<Platform::VirtualClock>(0, "Europe/Madrid");
  Platform::Clock::Use(clock);
  clock->SetNow(
      Morvane::Utils::ToUnixTicks(Morvane::Utils::DateTime::ParseIso("2026-03-15T10:30:00")));
  Platform::DevelopmentMode::Set(true);  // nothing leaves the machine
  Morvane::Utils::RandomGenerator::Run().Seed(options.seed);
  std::mt19937_64 random(options.seed);

  int failures = 0;
  long residentAfterWarmUp = 0;
  long residentLargest = 0;
  try {
    Boot::LoadSettings();
    Boot::OpenStorage(data.string());
    Boot::UseAddressBook(data.string(), {});
    Boot::RegisterScenes();
    Application::Core::Domain::Passcode::OffFrameTiming::SetWaitInFrame(true);
    Engine::AudioDevice::Use(Engine::OpenAudioDevice(true));
    Engine::HeadlessEngine engine({450, 800}, clock);
    engine.LoadScene(Boot::FirstScene());
    const std::vector<std::string> scenes = Engine::SceneRegistry::Names();
    std::size_t nextScene = 0;
    // A first tour of every scene, so pictures, fonts and texts every screen caches are in
    // memory before the growth is measured; what grows after that is kept by mistake.
    for (const std::string& scene : scenes) {
      engine.LoadScene(scene);
      engine.Step(0.5);
    }
    engine.LoadScene(Boot::FirstScene());
    const int warmUp = std::max(1, options.events / 10);
    std::set<std::string> visited;
    // Often enough that every scene is opened directly at least once, twice in a long run.
    const int jumpEvery = std::max<int>(
        20, options.events / static_cast<int>(2 * std::max<std::size_t>(1, scenes.size())));
    for (int event = 0; event < options.events; ++event) {
      std::vector<const Engine::Node*> taps, drags;
      Collect(engine.GetStage().SceneRoot(), taps, drags);
      Collect(engine.GetStage().OverlayRoot(), taps, drags);
      Engine::Automation& automation = engine.Automation();
      const unsigned roll = random() % 100;
      if (event > 0 && event % jumpEvery == 0 && !scenes.empty()) {
        // The same entry as --scene: every scene opened directly at least once.
        engine.LoadScene(scenes[nextScene++ % scenes.size()]);
      } else if (roll < 60 && !taps.empty()) {
        (void)automation.Tap(PathOf(*taps[random() % taps.size()]));
      } else if (roll < 70 && !(drags.empty() && taps.empty())) {
        const auto& pool = drags.empty() ? taps : drags;
        const float dx = static_cast<float>(static_cast<int>(random() % 1200) - 600);
        const float dy = static_cast<float>(static_cast<int>(random() % 1600) - 800);
        (void)automation.Drag(PathOf(*pool[random() % pool.size()]), dx, dy,
                              0.05 + (random() % 10) / 10.0);
      } else if (roll < 80) {
        (void)automation.Type(kTexts[random() % kTexts.size()]);
      } else if (roll < 90) {
        (void)automation.Key(random() % 8 == 0 ? "enter" : "back");
      } else {
        // Mostly short pauses; now and then the phone sleeps for an hour or a day, which the
        // app sees as the clock jumping (running every frame of a day would take minutes).
        const unsigned kind = random() % 20;
        if (kind < 2) clock->AdvanceSeconds(kind == 0 ? 86400 : 3600);
        (void)automation.Wait(0.1 + (random() % 30) / 10.0);
      }
      visited.insert(engine.GetStage().CurrentScene());
      if (event + 1 == warmUp) residentAfterWarmUp = ResidentKilobytes();
      if (event + 1 > warmUp) residentLargest = std::max(residentLargest, ResidentKilobytes());
      if (options.memoryEvery > 0 && (event + 1) % options.memoryEvery == 0)
        std::printf(
            "monkey: after %d events %ld kB resident, %zu kB allocated, %zu kB of pictures, "
            "%zu shadows\n",
            event + 1, ResidentKilobytes(), mallinfo2().uordblks / 1024,
            Engine::ImageCache::Shared().RasterBytes() / 1024,
            Engine::ShadowCache::Shared().Size());
    }
    engine.Step(2);
    std::string names;
    for (const auto& name : visited) names += " " + name;
    std::printf("monkey: %zu of %zu scenes seen:%s\n", visited.size(), scenes.size(),
                names.c_str());
    std::string unseen;
    for (const auto& name : scenes)
      if (!visited.count(name)) unseen += " " + name;
    if (!unseen.empty()) std::printf("monkey: not seen:%s\n", unseen.c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "monkey: the app threw: %s\n", error.what());
    return 1;
  }
  const long growth = residentLargest - residentAfterWarmUp;
  std::printf("monkey: %d events, seed %llu, resident memory grew %ld kB after the warm-up\n",
              options.events, static_cast<unsigned long long>(options.seed), growth);
  // The address sanitizer keeps freed memory in quarantine, so resident memory says nothing
  // about leaks there; its own leak check does.
#if defined(__SANITIZE_ADDRESS__)
  const bool measured = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  const bool measured = false;
#else
  const bool measured = true;
#endif
#else
  const bool measured = true;
#endif
  if (measured && growth > 10 * 1024) {
    std::fprintf(stderr, "monkey: resident memory grew by %ld kB\n", growth);
    ++failures;
  }
  failures += Check(data);
  if (failures == 0) std::filesystem::remove_all(options.dataDir);
  return failures == 0 ? 0 : 1;
}
