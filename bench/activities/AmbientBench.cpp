// Costs of the ambient activities, on one core:
//   taskset -c 0 build/bench/activities/ambient_bench --benchmark_repetitions=5
// Targets:
//  - RainFrame: a frame of the rain screen at full strength with thunder every roll (drops at
//    their most, flashes included) at 540 x 960: at most 4 ms.
//  - RainMix: the mix the audio callback does for the six rain layers and a thunder roll, one
//    512-frame buffer (11.6 ms of sound): at most 5 % of one core, so at most 580 us a buffer.
//    It runs SDL_MixAudioFormat over the decoded clips exactly as SDL_mixer's callback does for
//    each playing channel.
//  - FocusFrame: the calm view's average frame, redraws included, at 540 x 960: at most 1 ms.
//  - KalimbaTouchToSound: from a finger landing on a key to the note's voice being started, the
//    part inside a frame. What comes on top of it is the wait for the next frame (at most 33 ms
//    at 30 frames a second) and the mixer's buffer (11.6 ms).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/activities/focus/FocusScene.h"
#include "app/screens/activities/kalimba/KalimbaScene.h"
#include "app/screens/activities/rain/RainScene.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/sounds/SoundClips.h"
#include "libs/sounds/SoundService.h"
#include "platform/engine/InputRouter.h"
#include "platform/engine/Node.h"
#include "platform/engine/Redraw.h"
#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/audio/SilentAudioDevice.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "platform/engine/widgets/Slider.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace {

namespace Screens = Application::Core::View::Screens::Activities;

// A screen of the 540 x 960 phone with a silent, recording audio device.
class Screen {
 public:
  explicit Screen(const char* scene) : engine({540, 960}) {
    Morvane::Localizations::LocalizationService::Load();
    previous_ = Engine::AudioDevice::Use(device);
    Morvane::Sounds::SoundClips::Clear();
    Morvane::Sounds::SoundService::Reset();
    Screens::Rain::RainScene::Register();
    Screens::Kalimba::KalimbaScene::Register();
    Screens::Focus::FocusScene::Register();
    engine.LoadScene(scene);
    engine.Step(0.5);
  }
  ~Screen() {
    Morvane::Sounds::SoundService::Reset();
    Morvane::Sounds::SoundClips::Clear();
    Engine::AudioDevice::Use(previous_);
  }
  TestSupport::ScopedMemoryStorage storage;
  std::shared_ptr<Engine::SilentAudioDevice> device = std::make_shared<Engine::SilentAudioDevice>();
  Engine::HeadlessEngine engine;

 private:
  std::shared_ptr<Engine::AudioDevice> previous_;
};

void RainFrame(benchmark::State& state) {
  Screen rain(Screens::Rain::RainScene::kName);
  rain.engine.Get("rainIntensity").GetComponent<Engine::Slider>()->SetValue(6);
  rain.engine.Get("thunderIntensity").GetComponent<Engine::Slider>()->SetValue(0);
  rain.engine.Step(3);  // the sky full of drops
  int64_t drawn = rain.engine.GetRenderer().FramesDrawn();
  for (auto _ : state) {
    Engine::Redraw::Request();
    rain.engine.Frame();
  }
  state.counters["framesDrawn"] =
      static_cast<double>(rain.engine.GetRenderer().FramesDrawn() - drawn);
}
BENCHMARK(RainFrame)->Unit(benchmark::kMillisecond);

// One decoded clip in the mixer's output format, as SDL_mixer holds it.
struct Chunk {
  std::vector<Uint8> bytes;
  size_t position = 0;
};

Chunk LoadChunk(const std::string& name, const SDL_AudioSpec& output) {
  const char* dir = std::getenv("TIDEWELL_BUILD_DIR");
  const std::filesystem::path build = dir ? dir : TIDEWELL_BENCH_BUILD_DIR;
  const std::string path = (build / "resources" / "sounds" / (name + ".wav")).string();
  SDL_AudioSpec source;
  Uint8* data = nullptr;
  Uint32 length = 0;
  Chunk chunk;
  if (!SDL_LoadWAV(path.c_str(), &source, &data, &length)) return chunk;
  SDL_AudioCVT convert;
  SDL_BuildAudioCVT(&convert, source.format, source.channels, source.freq, output.format,
                    output.channels, output.freq);
  convert.len = static_cast<int>(length);
  chunk.bytes.resize(static_cast<size_t>(length) *
                     static_cast<size_t>(std::max(1, convert.len_mult)));
  std::copy(data, data + length, chunk.bytes.begin());
  convert.buf = chunk.bytes.data();
  if (convert.needed) SDL_ConvertAudio(&convert);
  chunk.bytes.resize(
      static_cast<size_t>(convert.needed ? convert.len_cvt : static_cast<int>(length)));
  SDL_FreeWAV(data);
  return chunk;
}

void RainMix(benchmark::State& state) {
  SDL_AudioSpec output{};
  output.freq = 44100;
  output.format = AUDIO_S16SYS;
  output.channels = 2;
  std::vector<Chunk> chunks;
  for (const char* name : {"rain_drizzle", "rain_leaves", "rain_window", "rain_gutter",
                           "rain_heavy", "rain_rumble", "thunder"}) {
    chunks.push_back(LoadChunk(name, output));
    if (chunks.back().bytes.empty()) {
      state.SkipWithError("the generated sounds are missing; build tidewell_generated_sounds");
      return;
    }
  }
  constexpr int kFrames = 512;
  std::array<Uint8, kFrames * 4> stream{};
  for (auto _ : state) {
    SDL_memset(stream.data(), 0, stream.size());
    for (Chunk& chunk : chunks) {
      // A looping channel wraps round its clip within one buffer, as SDL_mixer's does.
      size_t done = 0;
      while (done < stream.size()) {
        const size_t take = std::min(stream.size() - done, chunk.bytes.size() - chunk.position);
        SDL_MixAudioFormat(stream.data() + done, chunk.bytes.data() + chunk.position, output.format,
                           static_cast<Uint32>(take), SDL_MIX_MAXVOLUME);
        done += take;
        chunk.position = (chunk.position + take) % chunk.bytes.size();
      }
    }
    benchmark::DoNotOptimize(stream.data());
  }
  state.counters["bufferSeconds"] = static_cast<double>(kFrames) / output.freq;
}
BENCHMARK(RainMix)->Unit(benchmark::kMicrosecond);

void FocusFrame(benchmark::State& state) {
  Screen focus(Screens::Focus::FocusScene::kName);
  int64_t drawn = focus.engine.GetRenderer().FramesDrawn();
  for (auto _ : state) focus.engine.Frame();
  state.counters["drawnShare"] =
      benchmark::Counter(static_cast<double>(focus.engine.GetRenderer().FramesDrawn() - drawn) /
                         static_cast<double>(state.iterations()));
}
BENCHMARK(FocusFrame)->Unit(benchmark::kMicrosecond);

// The cost of one drawn frame of the calm view, for comparison with the average above.
void FocusDrawnFrame(benchmark::State& state) {
  Screen focus(Screens::Focus::FocusScene::kName);
  for (auto _ : state) {
    Engine::Redraw::Request();
    focus.engine.GetRenderer().Render(focus.engine.GetStage());
  }
}
BENCHMARK(FocusDrawnFrame)->Unit(benchmark::kMicrosecond);

void KalimbaTouchToSound(benchmark::State& state) {
  Screen kalimba(Screens::Kalimba::KalimbaScene::kName);
  const Engine::Rect key = kalimba.engine.Get("key_4").CanvasBounds();
  const Engine::Vec2 at{key.x + key.width / 2, key.y + key.height / 2};
  auto& input = kalimba.engine.GetStage().Input();
  size_t started = 0;
  for (auto _ : state) {
    const size_t before = kalimba.device->History().size();
    input.Deliver(Engine::InputRouter::PointerDown{0, at});
    started += kalimba.device->History().size() - before;
    state.PauseTiming();
    input.Deliver(Engine::InputRouter::PointerUp{0, at});
    kalimba.device->ClearHistory();
    state.ResumeTiming();
  }
  state.counters["notesPerTouch"] =
      static_cast<double>(started) / static_cast<double>(state.iterations());
}
BENCHMARK(KalimbaTouchToSound)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
