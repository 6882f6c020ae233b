// The activity screens at 540 x 960 pixels. Run on one core:
//   taskset -c 0 build/bench/activities/activities_bench --benchmark_repetitions=5
// Targets: scene load to first drawn frame at most 30 ms for every activity screen; the busiest
// frame (the thirteen buttons fading in, a memory reshuffle, a puzzle deal) at most 4 ms; touch to
// sound at most 30 ms, of which the audio device's buffer of 512 frames takes 11.6 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/domain/activities/UrgeCheck.h"
#include "app/screens/activities/ActivitiesScene.h"
#include "app/screens/activities/breath/BreathScene.h"
#include "app/screens/activities/common/ActivityPlaceholders.h"
#include "app/screens/activities/draw/DrawScene.h"
#include "app/screens/activities/memory/MemoryScene.h"
#include "app/screens/activities/memory/MemoryView.h"
#include "app/screens/activities/mimic/MimicColor.h"
#include "app/screens/activities/mimic/MimicScene.h"
#include "app/screens/activities/puzzle/PuzzleScene.h"
#include "app/screens/activities/puzzle/PuzzleView.h"
#include "app/screens/placeholders/PlaceholderScene.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/sounds/SoundClips.h"
#include "libs/utils/RandomGenerator.h"
#include "platform/engine/InputRouter.h"
#include "platform/engine/Node.h"
#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/audio/SilentAudioDevice.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace {

namespace Activities = Application::Core::View::Screens::Activities;

const char* const kScenes[] = {"ActivitiesScene", "BreathScene", "MemoryScene",
                               "MimicScene",      "PuzzleScene", "DrawScene"};

class Screens {
 public:
  Screens() : engine({540, 960}) {
    device = std::make_shared<Engine::SilentAudioDevice>();
    Engine::AudioDevice::Use(device);
    Morvane::Sounds::SoundClips::Clear();
    Morvane::Localizations::LocalizationService::Load();
    Morvane::Utils::RandomGenerator::Run().Seed(5);
    Activities::ActivitiesScene::Register();
    Activities::Breath::BreathScene::Register();
    Activities::Memory::MemoryScene::Register();
    Activities::Mimic::MimicScene::Register();
    Activities::Puzzle::PuzzleScene::Register();
    Activities::Draw::DrawScene::Register();
    Activities::ActivityPlaceholders::RegisterMissing();
    Application::Core::View::Screens::Placeholders::PlaceholderScene::RegisterMissing();
  }
  TestSupport::ScopedMemoryStorage storage;
  std::shared_ptr<Engine::SilentAudioDevice> device;
  Engine::HeadlessEngine engine;
};

// LoadScene builds the scene and runs its first frame, which draws it. Every iteration loads
// the scene anew (the pictures and texts are cached after the first).
void LoadToFirstFrame(benchmark::State& state) {
  Screens screens;
  const std::string scene = kScenes[state.range(0)];
  state.SetLabel(scene);
  const int64_t drawnBefore = screens.engine.GetRenderer().FramesDrawn();
  for (auto _ : state) screens.engine.LoadScene(scene);
  state.counters["framesDrawn"] =
      static_cast<double>(screens.engine.GetRenderer().FramesDrawn() - drawnBefore);
}
BENCHMARK(LoadToFirstFrame)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// The first load of each screen in a run, with nothing of it cached yet.
void LoadFirstTime(benchmark::State& state) {
  Screens screens;
  const std::string scene = kScenes[state.range(0)];
  state.SetLabel(scene);
  for (auto _ : state) screens.engine.LoadScene(scene);
}
BENCHMARK(LoadFirstTime)->DenseRange(0, 5)->Iterations(1)->Unit(benchmark::kMillisecond);

// A frame while the list fades in: every button laid out, drawn, one of them fading.
void ActivitiesFadeFrame(benchmark::State& state) {
  Screens screens;
  for (auto _ : state) {
    state.PauseTiming();
    screens.engine.LoadScene("ActivitiesScene");
    screens.engine.Step(2.9);
    state.ResumeTiming();
    screens.engine.Frame();
  }
}
BENCHMARK(ActivitiesFadeFrame)->Unit(benchmark::kMillisecond);

// The frame in which the memory board is dealt again: every card moved to a new place and
// every cover fading back in.
void MemoryReshuffleFrame(benchmark::State& state) {
  Screens screens;
  screens.engine.LoadScene("MemoryScene");
  screens.engine.Step(0.6);
  auto& memory = *screens.engine.Get("MemoryView").GetComponent<Activities::Memory::MemoryView>();
  size_t turn = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (auto* card : memory.cards) card->Discover();
    screens.engine.Step(0.6);
    state.ResumeTiming();
    for (auto* card : memory.cards) {
      card->GetNode().SetSiblingIndex(++turn % memory.cards.size());
      card->Cover();
    }
    screens.engine.Frame();
  }
}
BENCHMARK(MemoryReshuffleFrame)->Unit(benchmark::kMillisecond);

// The frame that deals the next puzzle board: nine pieces turned and drawn rotated.
void PuzzleDealFrame(benchmark::State& state) {
  Screens screens;
  screens.engine.LoadScene("PuzzleScene");
  screens.engine.Step(0.2);
  auto& puzzle = *screens.engine.Get("PuzzleView").GetComponent<Activities::Puzzle::PuzzleView>();
  size_t next = 0;
  for (auto _ : state) {
    for (auto* board : puzzle.boards) board->Deactivate();
    puzzle.boards[++next % puzzle.boards.size()]->Activate();
    screens.engine.Frame();
  }
}
BENCHMARK(PuzzleDealFrame)->Unit(benchmark::kMillisecond);

// A frame of a drawing that has grown long: a mark added on a canvas holding `range` marks.
void DrawFrameWithMarks(benchmark::State& state) {
  Screens screens;
  screens.engine.LoadScene("DrawScene");
  screens.engine.Step(0.2);
  Engine::Node& canvas = screens.engine.Get("canvas");
  Engine::Vec2 start = canvas.LocalToCanvas().Apply(canvas.LocalRect().Center());
  auto& input = screens.engine.GetStage().Input();
  input.Push(Engine::InputRouter::PointerDown{0, start});
  screens.engine.Frame();
  for (int64_t i = 0; i < state.range(0); ++i) {
    input.Push(Engine::InputRouter::PointerMove{
        0, start + Engine::Vec2{float(i % 400) - 200, float(i / 400) * 40 - 300}});
    if (i % 20 == 0) screens.engine.Frame();
  }
  screens.engine.Frame();
  int64_t i = 0;
  for (auto _ : state) {
    input.Push(
        Engine::InputRouter::PointerMove{0, start + Engine::Vec2{float(++i % 300) - 150, 200}});
    screens.engine.Frame();
  }
}
BENCHMARK(DrawFrameWithMarks)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// From a finger lifting off a mimic colour to its tone starting on the device: the frame that
// takes the touch and plays the tone. The device's buffer adds bufferMs before it is heard.
void TouchToSound(benchmark::State& state) {
  Screens screens;
  screens.engine.LoadScene("MimicScene");
  screens.engine.Step(0.2);
  Engine::Node& color = screens.engine.Get("color_2");
  Engine::Vec2 centre = color.LocalToCanvas().Apply(color.LocalRect().Center());
  // Started, the tone plays on every highlight; a tap outside a stage still lights the button.
  auto& button = *color.GetComponent<Engine::Button>();
  auto subscription = button.OnClick().Subscribe([&color](Engine::Button::Unit) {
    color.GetComponent<Activities::Mimic::MimicColor>()->Highlight();
  });
  size_t started = 0;
  for (auto _ : state) {
    screens.engine.GetStage().Input().Push(Engine::InputRouter::PointerDown{0, centre});
    screens.engine.Frame();
    screens.engine.GetStage().Input().Push(Engine::InputRouter::PointerUp{0, centre});
    screens.engine.Frame();
    started = screens.device->History().size();
  }
  subscription.Dispose();
  state.counters["tonesStarted"] = static_cast<double>(started);
  state.counters["bufferMs"] = 512.0 / 44100.0 * 1000.0;
}
BENCHMARK(TouchToSound)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
