// The first load of the safety plan and the hope box when both are as full as they can be: 20
// entries of 300 characters in each of the seven steps, and 100 items in the box (60 pictures
// with their small copies already made, 20 sounds, 20 messages). One iteration builds the scene
// and draws its first frame, with the picture cache emptied before, as on opening the screen;
// the hope box's small copies then arrive from their workers outside the measure.
// Run on one core:
//   taskset -c 0 build/bench/ownwords/own_words_bench --benchmark_repetitions=5
// Target (median): each screen's first load at most 16 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "app/domain/hopebox/HopeBox.h"
#include "app/domain/safetyplan/SafetyPlanRepository.h"
#include "app/infra/providers/ServiceProvider.h"
#include "app/screens/hopebox/HopeBoxScene.h"
#include "app/screens/placeholders/PlaceholderScene.h"
#include "app/screens/safetyplan/SafetyPlanScene.h"
#include "libs/localizations/LocalizationService.h"
#include "platform/engine/ImageCache.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/hopebox/MediaFixtures.h"
#include "tests/support/ScopedMemoryStorage.h"
#include "tests/support/TemporaryFolder.h"

namespace {

namespace Screens = Application::Core::View::Screens;
using Application::Core::Domain::HopeBox::HopeBox;
using Application::Core::Domain::HopeBox::HopeItem;

class FullScreens {
 public:
  FullScreens() : engine({540, 960}) {
    Morvane::Localizations::LocalizationService::Load();
    Application::Core::Infra::Providers::ServiceProvider::UseDataFolder(data.Path());
    Application::Core::Domain::SafetyPlan::SafetyPlan plan;
    // Words of a real entry, as long as an entry may be.
    std::string words;
    while (words.size() < 290) words += "I can call my sister and ask her to sit with me. ";
    words.resize(290);
    for (int step = 1; step <= 7; ++step) {
      for (int i = 0; i < 20; ++i) plan.Add(step, {std::to_string(i) + " " + words, {}});
    }
    Application::Core::Domain::SafetyPlan::SafetyPlanRepository().Save(plan);

    HopeBox box(data.Path());
    TestSupport::Media::WritePicture(data.Path() / "photo.jpg", "jpeg", 1600, 1200);
    TestSupport::Media::WriteSound(data.Path() / "song.ogg", "ogg");
    for (int i = 0; i < 100; ++i) {
      if (i % 5 < 3) {
        box.Add(HopeItem::kPicture, data.Path() / "photo.jpg", "photo " + std::to_string(i), i);
      } else if (i % 5 == 3) {
        box.Add(HopeItem::kSound, data.Path() / "song.ogg", "song " + std::to_string(i), i);
      } else {
        box.AddMessage("You are stronger than you feel today.", i);
      }
    }
    for (const HopeItem& item : box.Items()) box.MakeThumbnail(item);
    Screens::SafetyPlan::SafetyPlanScene::Register();
    Screens::HopeBox::HopeBoxScene::Register();
    Screens::Placeholders::PlaceholderScene::RegisterMissing();
  }

  void FirstLoad(benchmark::State& state, const char* scene) {
    for (auto _ : state) {
      state.PauseTiming();
      Engine::ImageCache::Shared().Reset();
      engine.LoadScene("HomeScene");
      engine.Frame();
      state.ResumeTiming();
      engine.LoadScene(scene);
      engine.Frame();
      state.PauseTiming();
      // The small copies are decoded on workers; they finish here, outside the measure, so no
      // iteration competes with the ones before it.
      for (int i = 0; i < 100 && Engine::ImageCache::Shared().RasterBytes() == 0 && IsBox(scene);
           ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        engine.Step(0.05);
      }
      state.ResumeTiming();
    }
  }
  static bool IsBox(const char* scene) { return std::string(scene) == "HopeBoxScene"; }

  TestSupport::ScopedMemoryStorage storage;
  TestSupport::TemporaryFolder data;
  Engine::HeadlessEngine engine;
};

FullScreens& Shared() {
  static auto* screens = new FullScreens();
  return *screens;
}

void SafetyPlanFirstLoad(benchmark::State& state) { Shared().FirstLoad(state, "SafetyPlanScene"); }
BENCHMARK(SafetyPlanFirstLoad)->Unit(benchmark::kMillisecond);

void HopeBoxFirstLoad(benchmark::State& state) { Shared().FirstLoad(state, "HopeBoxScene"); }
BENCHMARK(HopeBoxFirstLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
