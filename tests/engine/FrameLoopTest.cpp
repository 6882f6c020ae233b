/*
 * Drives the frame loop with backends that record requested waits instead of sleeping, so pacing
 * can be checked without real time passing. A test moves the backend's clock by hand, runs single
 * frames and reads back delta times, waits, sleeps and presents. Timers and per-frame work go
 * through the static MainThread, whose state outlives a test, so tests that depend on it reset it
 * first. The last two tests use the real headless backend and engine, where background work and
 * the virtual wall clock come in.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "core/reactivex/BackgroundWork.h"
#include "core/reactivex/MainThread.h"
#include "platform/clock/ScopedClock.h"
#include "platform/clock/VirtualClock.h"
#include "platform/engine/Backend.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Panel.h"
#include "platform/engine/headless/HeadlessBackend.h"
#include "platform/engine/headless/HeadlessEngine.h"

namespace Engine {
namespace {

using Morvane::Reactivex::MainThread;

// A backend whose clock the test moves; it records how long the loop asked to wait.
class ScriptedBackend : public Backend {
 public:
  // Nothing here moves this on its own: waiting only records, so the loop sees time pass only when
  // a test adds to it.
  double now = 100;
  std::vector<double> waits;
  int presented = 0;

  PixelSize FramePixels() const override { return {90, 160}; }
  bool Poll(Stage&) override { return true; }
  void Present(const Renderer&) override { ++presented; }
  double NowSeconds() override { return now; }
  // Stored relative to the current time, so tests can compare durations whatever the clock's start
  // value is.
  void WaitUntil(double seconds) override { waits.push_back(seconds - now); }
};

// Records the delta time every Update sees.
class DeltaRecorder : public Component {
 public:
  std::vector<float> deltas;

 protected:
  void Update(float deltaTime) override { deltas.push_back(deltaTime); }
};

TEST(FrameLoop, PassesTheRealGapOnUnclampedAndCapsAtThirtyFrames) {
  MainThread::Reset();
  ScriptedBackend backend;
  Stage stage;
  Node& node = stage.SceneRoot().AddChild("node");
  auto& recorder = node.AddComponent<DeltaRecorder>();
  FrameLoop loop(backend, stage);
  loop.RunFrame();  // starts the component
  backend.now += 1.0 / 30;
  loop.RunFrame();
  backend.now += 42;  // the window was hidden for a while
  loop.RunFrame();
  // Guards the indexing below; the first delta, from the frame that starts the component, is not
  // checked.
  ASSERT_EQ(recorder.deltas.size(), 3u);
  EXPECT_FLOAT_EQ(recorder.deltas[1], 1.0f / 30);
  EXPECT_FLOAT_EQ(recorder.deltas[2], 42.0f) << "one long frame, so tweens jump to their end";
  EXPECT_DOUBLE_EQ(MainThread::DeltaTime(), 42.0);
  // The clock stands still during a frame, so each frame asks for the full 1/30 second.
  for (double wait : backend.waits) EXPECT_NEAR(wait, 1.0 / 30, 1e-9);
}

TEST(FrameLoop, PresentsOnlyFramesThatChanged) {
  ScriptedBackend backend;
  Stage stage;
  FrameLoop loop(backend, stage);
  loop.RunFrame();
  // Taken as a baseline because the first frame may present; only growth after it matters.
  int first = backend.presented;
  loop.RunFrame();
  loop.RunFrame();
  EXPECT_EQ(backend.presented, first);
  stage.SceneRoot().AddChild("card").AddComponent<Panel>();
  loop.RunFrame();
  EXPECT_EQ(backend.presented, first + 1);
}

// A window backend: it may sleep while nothing happens, and records those sleeps apart.
class SleepingBackend : public ScriptedBackend {
 public:
  std::vector<double> sleeps;

  bool SleepsWhenIdle() const override { return true; }
  void WaitForEvent(double seconds) override { sleeps.push_back(seconds - now); }
};

TEST(FrameLoop, AnIdleWindowSleepsUntilItsNextTimerOrHalfASecond) {
  MainThread::Reset();
  SleepingBackend backend;
  Stage stage;
  FrameLoop loop(backend, stage);
  loop.RunFrame();
  // Drops whatever the first frame recorded, so the count below covers just the idle frame.
  backend.sleeps.clear();
  loop.RunFrame();
  ASSERT_EQ(backend.sleeps.size(), 1u);
  EXPECT_NEAR(backend.sleeps.back(), FrameLoop::kLongestIdleSeconds, 1e-9);

  // The handle is kept in a variable for the rest of the test, so the timer is still pending when
  // the loop picks its wait.
  auto timer = MainThread::Schedule(0.2, [] {});
  loop.RunFrame();
  EXPECT_NEAR(backend.sleeps.back(), 0.2 + FrameLoop::kTimerWakeSlackSeconds, 1e-9)
      << "wakes for the timer, not half a second later";

  // Something drawn in a frame keeps the next one at the frame cap.
  stage.SceneRoot().AddChild("card").AddComponent<Panel>();
  // The panel makes the next frame draw, so that frame must add no sleep and use the ordinary wait
  // instead.
  size_t sleepsBefore = backend.sleeps.size();
  loop.RunFrame();
  EXPECT_EQ(backend.sleeps.size(), sleepsBefore);
  EXPECT_NEAR(backend.waits.back(), 1.0 / 30, 1e-9);
}

TEST(FrameLoop, PerFrameWorkKeepsTheFramesComingButAnInputPollDoesNot) {
  MainThread::Reset();
  SleepingBackend backend;
  Stage stage;
  FrameLoop loop(backend, stage);
  loop.RunFrame();
  backend.sleeps.clear();
  {
    // Stands in for a tween: a callback registered for each end of frame, which must keep the loop
    // from sleeping until it is disposed.
    auto tween = MainThread::AddEndOfFrame([] {});
    loop.RunFrame();
    loop.RunFrame();
    EXPECT_TRUE(backend.sleeps.empty()) << "a running tween needs every frame";
    tween.Dispose();
  }
  // Unlike the callback above, this one leaves the loop idle, so exactly one sleep is recorded.
  auto poll = MainThread::AddInputPoll([] {});
  loop.RunFrame();
  EXPECT_EQ(backend.sleeps.size(), 1u) << "polling input state waits for the event that moves it";
}

TEST(FrameLoop, ATimerDueWithinAFrameShortensTheWaitToItsDueTime) {
  MainThread::Reset();
  ScriptedBackend backend;
  Stage stage;
  FrameLoop loop(backend, stage);
  auto timer = MainThread::Schedule(0.01, [] {});
  loop.RunFrame();
  // 0.01 s is shorter than the 1/30 s frame, so the timer sets the wait; the slack asks to wake
  // slightly after the due time.
  EXPECT_NEAR(backend.waits.back(), 0.01 + FrameLoop::kTimerWakeSlackSeconds, 1e-9);
}

// The window's wait returns up to a millisecond early; the timer must still fire on the frame it
// woke for, not a whole frame later.
TEST(FrameLoop, ATimerFiresOnTheFrameItsWaitEndsEvenWhenTheWaitEndsEarly) {
  MainThread::Reset();
  ScriptedBackend backend;
  Stage stage;
  FrameLoop loop(backend, stage);
  loop.RunFrame();
  bool fired = false;
  auto timer = MainThread::Schedule(0.02, [&fired] { fired = true; });
  loop.RunFrame();
  // Puts the clock one millisecond before the requested wake, as if the wait had returned early.
  backend.now += backend.waits.back() - 0.001;
  loop.RunFrame();
  EXPECT_TRUE(fired);
}

// A scripted run must not race the threads it hands work to: time waits for their results.
TEST(HeadlessBackend, WaitsForWorkOutOnAnotherThreadBeforeMovingTimeOn) {
  MainThread::Reset();
  HeadlessBackend backend({90, 160});
  // Without this the backend need not wait for the worker, and the result could miss the second
  // frame.
  backend.SetWaitsForBackgroundWork(true);
  Stage stage;
  FrameLoop loop(backend, stage);
  bool delivered = false;
  // The capture calls Begin on this thread before the worker starts, so the work is already
  // counted when the first frame runs. The lambda is mutable because it releases the captured
  // token.
  std::thread worker([&delivered, out = Morvane::Reactivex::BackgroundWork::Begin()]() mutable {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Posting comes before the release: once nothing is pending the loop may move on, and the
    // result must be queued by then.
    MainThread::Post([&delivered] { delivered = true; });
    out.Release();
  });
  loop.RunFrame();  // ends by waiting for the worker
  loop.RunFrame();  // runs what it posted
  // Joined before the checks, since the worker refers to the local flag and a thread still
  // joinable at destruction ends the program.
  worker.join();
  EXPECT_TRUE(delivered);
  EXPECT_EQ(Morvane::Reactivex::BackgroundWork::Pending(), 0);
}

TEST(HeadlessEngine, MovesTheVirtualWallClockWithFrameTime) {
  Platform::ScopedClock<Platform::VirtualClock> clock(1'000 * Platform::Clock::kTicksPerSecond,
                                                      "Europe/Madrid");
  // The deleter does nothing because the scoped clock owns the object. The clock is declared
  // before the engine and so outlives it.
  std::shared_ptr<Platform::VirtualClock> shared(&*clock, [](Platform::VirtualClock*) {});
  HeadlessEngine engine(HeadlessEngine::kDefaultPixels, shared);
  double frameTimeBefore = MainThread::FrameTime();
  engine.Step(60);
  double frameSeconds = MainThread::FrameTime() - frameTimeBefore;
  // Time moves in whole frames, so the result may differ from 60 by up to one frame.
  EXPECT_NEAR(frameSeconds, 60, 1.0 / 30 + 1e-6);
  // Subtracts the 1,000 seconds the clock started at, leaving only the time the engine added.
  double wallSeconds = double(clock->NowUnixTicks()) / Platform::Clock::kTicksPerSecond - 1'000;
  EXPECT_NEAR(wallSeconds, frameSeconds, 1.0 / 30 + 1e-6)
      << "a minute of frames is a minute of dates";
}

}  // namespace
}  // namespace Engine
