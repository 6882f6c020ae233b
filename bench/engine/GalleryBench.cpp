// Drawing cost of the engine: the whole gallery (its nodes, labels, icons and chart) at 540 x 960
// pixels, and a frame in which nothing changed. Run on one core:
//   taskset -c 0 build/bench/engine/engine_bench --benchmark_repetitions=5
// Targets: the gallery at most 4 ms a frame (median), an unchanged frame at most 0.2 ms.
// Memory of a headless run with the gallery open (target: at most 80 MB resident):
//   printf 'wait 2\nshot g\n' > /tmp/g.script
//   /usr/bin/time -v build/app/tidewell --headless --data-dir /tmp/g --scene Gallery
//       --script /tmp/g.script --shots /tmp/g 2>&1 | grep "Maximum resident"   (one line)
#include <benchmark/benchmark.h>

#include "app/screens/gallery/GalleryScene.h"
#include "platform/engine/Label.h"
#include "platform/engine/Redraw.h"
#include "platform/engine/headless/HeadlessEngine.h"

namespace {

using Application::Core::View::Screens::Gallery::GalleryScene;

void Count(const Engine::Node& node, int& nodes, int& labels) {
  ++nodes;
  if (node.GetComponent<Engine::Label>()) ++labels;
  for (const auto& child : node.Children()) Count(*child, nodes, labels);
}

class Gallery {
 public:
  Gallery() : engine({540, 960}) {
    GalleryScene::Register();
    engine.LoadScene(GalleryScene::kName);
    engine.Step(0.5);  // rasters and layouts cached, as after the first frames
  }
  Engine::HeadlessEngine engine;
};

void DrawGallery(benchmark::State& state) {
  Gallery gallery;
  for (auto _ : state) {
    Engine::Redraw::Request();
    gallery.engine.GetRenderer().Render(gallery.engine.GetStage());
  }
  int nodes = 0, labels = 0;
  Count(gallery.engine.GetStage().SceneRoot(), nodes, labels);
  state.counters["nodes"] = nodes;
  state.counters["labels"] = labels;
}
BENCHMARK(DrawGallery)->Unit(benchmark::kMillisecond);

// A whole frame of the loop (input, updates, scheduler phases, the redraw check) with no change.
void IdleFrame(benchmark::State& state) {
  Gallery gallery;
  int64_t drawnBefore = gallery.engine.GetRenderer().FramesDrawn();
  for (auto _ : state) gallery.engine.Frame();
  state.counters["framesDrawn"] =
      static_cast<double>(gallery.engine.GetRenderer().FramesDrawn() - drawnBefore);
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
