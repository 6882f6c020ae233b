// Costs of the widgets in a frame. Run on one core:
//   taskset -c 0 build/bench/engine/widgets/engine_widgets_bench --benchmark_repetitions=5
// Targets (median): a frame of the gallery while a finger drags its page, drawing included, at
// most 8 ms; laying out a flow of 60 chips at most 0.1 ms; a keystroke in a note of 2000
// characters, drawing included, at most 3 ms (pango lays the whole note out again).
#include <benchmark/benchmark.h>

#include <string>

#include "app/screens/gallery/GalleryScene.h"
#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "platform/engine/widgets/FlowLayoutGroup.h"
#include "platform/engine/widgets/LayoutElement.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"
#include "platform/engine/widgets/TextInput.h"

namespace {

using Application::Core::View::Screens::Gallery::GalleryScene;
namespace Theme = Engine::Theme;

// Up and down over the page, one move a frame, as a slow finger would.
void DragGalleryFrame(benchmark::State& state) {
  Engine::HeadlessEngine engine({540, 960});
  GalleryScene::Register();
  engine.LoadScene(GalleryScene::kName);
  engine.Step(0.5);
  Engine::InputRouter& input = engine.GetStage().Input();
  input.Push(Engine::InputRouter::PointerDown{0, {540, 1500}});
  engine.Frame();
  float y = 1500, step = -20;
  for (auto _ : state) {
    y += step;
    if (y < 300 || y > 1600) step = -step;
    input.Push(Engine::InputRouter::PointerMove{0, {540, y}});
    engine.Frame();
  }
}
BENCHMARK(DragGalleryFrame)->Unit(benchmark::kMillisecond);

void FlowOfSixtyChips(benchmark::State& state) {
  Engine::HeadlessEngine engine({540, 960});
  Engine::Node& flow = engine.GetStage().SceneRoot().AddChild("flow");
  flow.SetRect({48, 0, 984, 10});
  auto& group = flow.AddComponent<Engine::FlowLayoutGroup>();
  group.SetSpacing(16);
  group.SetLineSpacing(16);
  group.SetFitHeight(true);
  for (int i = 0; i < 60; ++i) {
    Engine::Node& chip = flow.AddChild("chip" + std::to_string(i));
    chip.SetSize({0, Theme::ChipHeight});
    chip.AddComponent<Engine::Panel>(Theme::ChipOff, Theme::Radius::Pill);
    auto& row = chip.AddComponent<Engine::HorizontalLayoutGroup>();
    row.SetPadding(Engine::Insets::Symmetric(Theme::ChipPadding, 0));
    row.SetFitWidth(true);
    Engine::Node& caption = chip.AddChild("text");
    caption.AddComponent<Engine::Label>("Feeling " + std::to_string(i), Theme::Label)
        .SetWrap(false);
    caption.AddComponent<Engine::LayoutElement>().fitText = true;
  }
  engine.Frame();
  for (auto _ : state) group.Arrange();
  state.counters["height"] = flow.RectSize().y;
}
BENCHMARK(FlowOfSixtyChips)->Unit(benchmark::kMicrosecond);

void KeystrokeInLongNote(benchmark::State& state) {
  Engine::SceneRegistry::Register("NoteBench", [](Engine::Node& root) {
    Engine::Node& note = root.AddChild("notesInput");
    note.SetRect({48, 200, 984, 1200});
    std::string text;
    while (text.size() < 2000) text += "The tide came in slowly and the evening was calm. ";
    note.AddComponent<Engine::TextInput>("Notes", true).SetTextWithoutNotify(text);
  });
  Engine::HeadlessEngine engine({540, 960});
  engine.LoadScene("NoteBench");
  engine.Get("notesInput").GetComponent<Engine::TextInput>()->Focus();
  engine.Frame();
  Engine::InputRouter& input = engine.GetStage().Input();
  bool type = true;
  for (auto _ : state) {
    if (type)
      input.Push(Engine::InputRouter::TextInput{"a"});
    else
      input.Push(Engine::InputRouter::KeyDown{Engine::Key::Backspace});
    type = !type;
    engine.Frame();
  }
}
BENCHMARK(KeystrokeInLongNote)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
