// Costs that bound a frame: a screen full of running tweens and timers, and the event streams
// that carry clicks and navigations. At 30 frames a second a frame has 33 ms for everything;
// the stream machinery should take a small fraction of a millisecond of it.

#include <benchmark/benchmark.h>

#include <vector>

#include "core/reactivex/MainThread.h"
#include "core/reactivex/Observables.h"
#include "core/reactivex/Subject.h"
#include "core/reactivex/tweener/RxTween.h"

namespace {

using namespace Morvane::Reactivex;
using Tweener::Easings;
using Tweener::RxTween;

// One frame with N tweens running (N per the argument); the tweens restart as they finish so
// the count stays steady.
void FrameWithRunningTweens(benchmark::State& state) {
  MainThread::Reset();
  std::vector<Disposable> tweens;
  float sink = 0;
  for (int i = 0; i < state.range(0); ++i)
    tweens.push_back(
        RxTween::Make(0, 1, 1, Easings::CubicInOut).Repeat().Subscribe([&sink](float v) {
          sink += v;
        }));
  for (auto _ : state) MainThread::StepFrames(1);
  benchmark::DoNotOptimize(sink);
  for (auto& tween : tweens) tween.Dispose();
  MainThread::Reset();
}
BENCHMARK(FrameWithRunningTweens)->Arg(10)->Arg(100)->Arg(1000);

// One frame with N one-second intervals pending, a few of them due.
void FrameWithPendingTimers(benchmark::State& state) {
  MainThread::Reset();
  std::vector<Disposable> timers;
  int64_t fired = 0;
  for (int i = 0; i < state.range(0); ++i)
    timers.push_back(
        Observables::Interval(1.0 + i * 0.001).Subscribe([&fired](int64_t) { ++fired; }));
  for (auto _ : state) MainThread::StepFrames(1);
  benchmark::DoNotOptimize(fired);
  for (auto& timer : timers) timer.Dispose();
  MainThread::Reset();
}
BENCHMARK(FrameWithPendingTimers)->Arg(100)->Arg(1000);

// A click through a typical screen chain: throttle, map, filter, subscriber.
void ClickThroughAChain(benchmark::State& state) {
  MainThread::Reset();
  Subject<Unit> clicks;
  int handled = 0;
  auto subscription = clicks.ThrottleFirst(0)
                          .Map([](Unit) { return 1; })
                          .Filter([](int v) { return v > 0; })
                          .Subscribe([&handled](int) { ++handled; });
  for (auto _ : state) clicks.OnNext(Unit{});
  benchmark::DoNotOptimize(handled);
  subscription.Dispose();
}
BENCHMARK(ClickThroughAChain);

// Building and ending a short-lived subscription, as each screen does many times when shown.
void SubscribeAndDispose(benchmark::State& state) {
  MainThread::Reset();
  Subject<int> source;
  auto stream = source.Map([](int v) { return v * 2; }).Filter([](int v) { return v > 0; }).Take(5);
  for (auto _ : state) stream.Subscribe([](int) {}).Dispose();
}
BENCHMARK(SubscribeAndDispose);

}  // namespace

BENCHMARK_MAIN();
