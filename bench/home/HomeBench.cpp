// The home screen from its scene load to its first drawn frame, with ten years of daily
// check-ins stored (3,650 tracks), at 540 x 960 pixels. Run on one core:
//   taskset -c 0 build/bench/home/home_bench --benchmark_repetitions=5
// Target: at most 30 ms (median) from the load to the first drawn frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/infra/providers/DependencyProvider.h"
#include "app/screens/home/HomeScene.h"
#include "app/screens/placeholders/PlaceholderScene.h"
#include "libs/analytics/AnalyticsService.h"
#include "libs/localizations/LocalizationService.h"
#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/audio/SilentAudioDevice.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/support/DailyTracksFixture.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace {

using Application::Core::Infra::Providers::DependencyProvider;
using Application::Core::View::Screens::Home::HomeScene;

class Home {
 public:
  Home() : engine({540, 960}) {
    Engine::AudioDevice::Use(std::make_shared<Engine::SilentAudioDevice>());
    storage->SetString("daily_tracks", TestSupport::DailyTracksFixture::TenYears());
    Morvane::Localizations::LocalizationService::Load();
    // Analytics that send nothing: the cost measured is the screen's.
    DependencyProvider::Set(std::make_shared<Morvane::Analytics::AnalyticsService>(
        std::vector<std::shared_ptr<Morvane::Analytics::EventLogger>>{}, true));
    HomeScene::Register();
    Application::Core::View::Screens::Placeholders::PlaceholderScene::RegisterMissing();
  }
  TestSupport::ScopedMemoryStorage storage;
  Engine::HeadlessEngine engine;
};

// The first time home opens in a run: the fonts are loaded (the splash drew text before), but
// none of home's pictures, texts or layouts are cached yet. Run it alone
// (--benchmark_filter=FirstTime) for the figure.
void LoadHomeFirstTime(benchmark::State& state) {
  Home home;
  home.engine.LoadScene("SplashScene");
  home.engine.Step(0.1);
  for (auto _ : state) home.engine.LoadScene(HomeScene::kName);
}
BENCHMARK(LoadHomeFirstTime)->Iterations(1)->Unit(benchmark::kMillisecond);

// LoadScene builds the scene and runs its first frame, which draws it.
void LoadHomeToFirstFrame(benchmark::State& state) {
  Home home;
  const int64_t drawnBefore = home.engine.GetRenderer().FramesDrawn();
  for (auto _ : state) home.engine.LoadScene(HomeScene::kName);
  state.counters["framesDrawn"] =
      static_cast<double>(home.engine.GetRenderer().FramesDrawn() - drawnBefore);
}
BENCHMARK(LoadHomeToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
