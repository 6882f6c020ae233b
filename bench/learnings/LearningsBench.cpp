// The learnings with ten years of daily use (3,650 own learnings and 3,650 check-ins), each
// beside the plain way of doing the same (LiteralLearnings) in one run, with the ratio printed
// at the end. Run on two cores (the narration is fetched and checked on worker threads, which a
// phone runs beside the frame loop):
//   taskset -c 0,1 build/bench/learnings/learnings_bench
// Targets: the learnings screen from its scene load to its first drawn frame at most 30 ms;
// AddLearning at most 2 ms; a story page change never holds a frame for more than 4 ms
// (maxFrameMs), since the download and the decoding stay off the frame loop.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/actions/learnings/AddLearning.h"
#include "app/actions/learnings/LoadAudio.h"
#include "app/domain/content/QuotesRepository.h"
#include "app/domain/content/StoriesRepository.h"
#include "app/domain/learnings/OwnLearningRepository.h"
#include "app/infra/providers/DependencyProvider.h"
#include "app/screens/learnings/ContentScenes.h"
#include "app/screens/learnings/StoryView.h"
#include "app/screens/placeholders/PlaceholderScene.h"
#include "app/widgets/learnings/LearningItemView.h"
#include "bench/learnings/LiteralLearnings.h"
#include "core/reactivex/MainThread.h"
#include "core/reactivex/Observables.h"
#include "libs/analytics/AnalyticsService.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/storage/StorageService.h"
#include "platform/downloads/CurlAudioDownloader.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/audio/SilentAudioDevice.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/support/DailyTracksFixture.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace {

using Application::Core::Actions::AddLearning;
using Application::Core::Domain::Learnings::LearningType;
using Application::Core::Domain::Learnings::OwnLearningRepository;
using Application::Core::Infra::Providers::DependencyProvider;
namespace Learnings = Application::Core::View::Screens::Learnings;
using Clock = std::chrono::steady_clock;

// Ten years of one quote a day, up to yesterday.
std::string TenYearsOfLearnings() {
  const int64_t yesterday = Morvane::Utils::ToUnixSeconds(Morvane::Utils::DateTime::Now()) - 86'400;
  std::string document = "[";
  for (int i = 3649; i >= 0; --i) {
    if (document.size() > 1) document += ",";
    document += R"({"id":")" + std::to_string(i % 99 + 1) + R"(","date":)" +
                std::to_string(yesterday - int64_t{i} * 86'400) + R"(,"type":0})";
  }
  return document + "]";
}

class Fixture {
 public:
  Fixture() : engine({540, 960}) {
    Engine::AudioDevice::Use(std::make_shared<Engine::SilentAudioDevice>());
    storage->SetString("daily_tracks", TestSupport::DailyTracksFixture::TenYears());
    storage->SetString(OwnLearningRepository::StorageKey, TenYearsOfLearnings());
    Morvane::Localizations::LocalizationService::Load();
    DependencyProvider::Set(std::make_shared<Morvane::Analytics::AnalyticsService>(
        std::vector<std::shared_ptr<Morvane::Analytics::EventLogger>>{}, true));
    Learnings::ContentScenes::Register();
    Application::Core::View::Screens::Placeholders::PlaceholderScene::RegisterMissing();
  }
  TestSupport::ScopedMemoryStorage storage;
  Engine::HeadlessEngine engine;
};

// LoadScene builds the scene and runs its first frame, which draws it. Today's item is handed
// out by the first load, before the timing starts.
void LearningsSceneToFirstFrame(benchmark::State& state) {
  Fixture fixture;
  fixture.engine.LoadScene("LearningsScene");
  for (auto _ : state) fixture.engine.LoadScene("LearningsScene");
}
BENCHMARK(LearningsSceneToFirstFrame)->Unit(benchmark::kMillisecond);

// The baseline: the same screen with every earlier card built at once.
void LearningsSceneToFirstFrameLiteral(benchmark::State& state) {
  Fixture fixture;
  Engine::SceneRegistry::Register("LiteralLearningsScene", [](Engine::Node& root) {
    Engine::Node& view = root.AddChild("LiteralLearningsView");
    view.Stretch();
    const auto all = Bench::LiteralLearnings::GetAll();
    for (std::size_t i = 0; i < all.size(); ++i) {
      auto& card = Application::Core::View::Widgets::Learnings::LearningItemView::Build(
          view, "earlier_" + std::to_string(i), i == 0);
      card.SetDate(all[i].GetDate());
      card.SetMessage(all[i].GetLearning()->GetTitle());
    }
  });
  for (auto _ : state) fixture.engine.LoadScene("LiteralLearningsScene");
}
BENCHMARK(LearningsSceneToFirstFrameLiteral)->Iterations(3)->Unit(benchmark::kMillisecond);

// One daily choice and its write, with a list that grows by one each time.
void AddLearningTenYears(benchmark::State& state) {
  Fixture fixture;
  AddLearning add(std::make_shared<OwnLearningRepository>(),
                  std::make_shared<Application::Core::Domain::Tracks::DailyTracksRepository>());
  for (auto _ : state) benchmark::DoNotOptimize(add.Execute(LearningType::Quote));
}
BENCHMARK(AddLearningTenYears)->Unit(benchmark::kMillisecond);

void AddLearningTenYearsLiteral(benchmark::State& state) {
  Fixture fixture;
  for (auto _ : state) Bench::LiteralLearnings::AddLearning(LearningType::Quote);
}
BENCHMARK(AddLearningTenYearsLiteral)->Unit(benchmark::kMillisecond);

// Page changes of story "1" with its built-in narration: each iteration presses next and runs
// frames (with a millisecond between them, as a real loop sleeps) until the page's clip plays.
// maxBlockMs is the longest the page change itself held the frame loop: showing the page (which
// asks for its clip) or delivering a downloaded clip. maxFrameMs is the
// longest whole frame, drawing included. `blocking` downloads and decodes in the press instead.
void StoryPageChanges(benchmark::State& state, bool blocking) {
  Fixture fixture;
  Morvane::Reactivex::MainThread::Reset();
  auto story = *Application::Core::Domain::Content::StoriesRepository::GetStory("1");
  double longest = 0;
  auto blocked = std::make_shared<double>(0);
  double showing = 0;
  int changes = 0;
  std::atomic<bool> cancelled{false};
  auto load = [&] {
    DependencyProvider::Set(std::make_shared<Application::Core::Actions::LoadAudio>(
        std::make_shared<Platform::CurlAudioDownloader>([blocked](std::function<void()> work) {
          Morvane::Reactivex::MainThread::Post([blocked, work = std::move(work)] {
            const auto start = Clock::now();
            work();
            *blocked = std::max(
                *blocked, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
          });
        })));
    fixture.engine.LoadScene("StoryScene");
    auto* view = fixture.engine.Get("StoryView").GetComponent<Learnings::StoryView>();
    view->story = story;
    if (blocking) {
      view->loadAudio = [&cancelled](const std::string& url) {
        auto download = Platform::CurlAudioDownloader::Download(url, {}, cancelled);
        return Morvane::Reactivex::Observables::Return(
            Engine::AudioDevice::Current().LoadMemory(download.bytes, "page.ogg"));
      };
    }
    return view;
  };
  Learnings::StoryView* view = load();
  fixture.engine.Step(3);
  for (auto _ : state) {
    if (view->page >= story->GetPages()) {
      state.PauseTiming();
      view = load();
      fixture.engine.Step(3);
      state.ResumeTiming();
    }
    const auto pressed = Clock::now();
    // What a press of next runs, timed alone; a tap would also count the two frames it draws.
    ++view->page;
    view->ShowPage();
    showing = std::max(showing,
                       std::chrono::duration<double, std::milli>(Clock::now() - pressed).count());
    const int target = view->page;
    const auto limit = Clock::now() + std::chrono::seconds(10);
    for (int frame = 0;
         frame < 75 || (view->loadStatusText->Text() == "Loading" && Clock::now() < limit);
         ++frame) {
      const auto start = Clock::now();
      fixture.engine.Frame();
      longest = std::max(longest,
                         std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    benchmark::DoNotOptimize(target);
    ++changes;
  }
  state.counters["maxShowMs"] = showing;
  state.counters["maxDeliverMs"] = *blocked;
  state.counters["maxBlockMs"] = std::max(showing, *blocked);
  state.counters["maxFrameMs"] = longest;
  state.counters["pageChanges"] = changes;
}
BENCHMARK_CAPTURE(StoryPageChanges, OffTheFrameLoop, false)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StoryPageChanges, Literal, true)->Iterations(10)->Unit(benchmark::kMillisecond);

// Prints each figure beside its baseline, and how many times faster it is.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      times_[run.benchmark_name()] = run.GetAdjustedRealTime();
      if (auto found = run.counters.find("maxBlockMs"); found != run.counters.end()) {
        frames_[run.benchmark_name()] = found->second.value;
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const std::pair<const char*, const char*> pairs[] = {
        {"LearningsSceneToFirstFrame", "LearningsSceneToFirstFrameLiteral/iterations:3"},
        {"AddLearningTenYears", "AddLearningTenYearsLiteral"},
    };
    for (const auto& [designed, literal] : pairs) {
      if (times_.contains(designed) && times_.contains(literal)) {
        std::cout << designed << ": " << times_[designed] << " ms, baseline " << times_[literal]
                  << " ms, ratio " << times_[literal] / times_[designed] << "x\n";
      }
    }
    const std::string off = "StoryPageChanges/OffTheFrameLoop/iterations:10";
    const std::string on = "StoryPageChanges/Literal/iterations:10";
    if (frames_.contains(off) && frames_.contains(on)) {
      std::cout << "Story page change, longest hold of the frame loop: " << frames_[off]
                << " ms, baseline " << frames_[on] << " ms, ratio " << frames_[on] / frames_[off]
                << "x\n";
    }
  }

 private:
  std::map<std::string, double> times_;
  std::map<std::string, double> frames_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
