#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/reactivex/Disposable.h"

namespace Morvane::Reactivex {

// The process-wide frame scheduler. Everything in the app runs on one thread; this class is what
// "later" means there. Frame time is virtual: it only moves when the frame loop calls BeginFrame,
// so timers, delays and tweens measured in it run identically in the window, in headless runs and
// in tests that step thousands of frames in milliseconds.
//
// The frame loop calls, once per frame and in this order:
//   MainThread::BeginFrame(delta);   // advance time, run work posted from other threads
//   MainThread::RunUpdate();         // per-frame callbacks (EveryUpdate streams, component Update)
//   MainThread::RunTimers();         // due timers, delays, timeouts, throttles
//   MainThread::RunEndOfFrame();     // end-of-frame callbacks (tweens)
// Tests without an engine call MainThread::StepFrames(30) to run a second at 30 frames a second,
// and MainThread::Reset() between cases.
//
// Only Post may be called from another thread; everything else belongs to the main thread.
// Work added during a phase runs from the next turn of that phase, never within the same pass,
// so a callback that re-arms itself cannot spin a frame for ever.
class MainThread {
 public:
  static constexpr double kDefaultDelta = 1.0 / 30.0;

  static void BeginFrame(double deltaSeconds);
  static void RunUpdate();
  static void RunTimers();
  static void RunEndOfFrame();

  // Runs `count` whole frames of `deltaSeconds` each.
  static void StepFrames(int count, double deltaSeconds = kDefaultDelta);
  // Steps whole frames until at least `seconds` of frame time have passed.
  static void StepSeconds(double seconds, double deltaSeconds = kDefaultDelta);

  // Seconds since the first frame (monotonic, virtual), the current frame's length and number.
  static double FrameTime();
  static double DeltaTime();
  static int64_t FrameCount();

  // Thread-safe: queues `work` to run on the main thread at the start of the next frame.
  static void Post(std::function<void()> work);

  // Calls `callback` in every later RunUpdate / RunEndOfFrame until the handle is disposed.
  static Disposable AddUpdate(std::function<void()> callback);
  static Disposable AddEndOfFrame(std::function<void()> callback);
  // Like AddUpdate, for a callback that only reads input state: it does not keep an idle frame
  // loop awake, since nothing it looks at changes until an event arrives.
  static Disposable AddInputPoll(std::function<void()> callback);

  // Calls `callback` once in the first RunTimers whose frame time has reached FrameTime() +
  // `delaySeconds` (a delay of 0 or less fires in this frame's timer phase, or the next one when
  // already inside it). Disposing the handle before then cancels it.
  static Disposable Schedule(double delaySeconds, std::function<void()> callback);
  // Like Schedule, then again every `periodSeconds` after each due time. Missed periods (a long
  // frame) are caught up one per frame rather than in a burst. A period of 0 or less fires once
  // per frame.
  static Disposable SchedulePeriodic(double delaySeconds, double periodSeconds,
                                     std::function<void()> callback);

  // For a frame loop that sleeps while nothing happens: the frame time at which the earliest
  // timer is due (none when no timer waits), and whether per-frame callbacks (tweens, EveryUpdate
  // streams) want every frame.
  static std::optional<double> NextTimerDue();
  static bool HasFrameCallbacks();
  // Thread-safe: whether work posted from another thread waits for the next frame.
  static bool HasPostedWork();
  // Called by Post from whichever thread posts, so a sleeping frame loop wakes for the work.
  // Set once at start, before other threads run; it must be safe to call from any thread.
  static void SetWakeUp(void (*wakeUp)());

  // Forgets all callbacks, timers, posted work and frame time. For tests.
  static void Reset();

  // Tolerance for comparing frame times: thirty frames of 1/30 s add up to a second even though
  // the floating-point sum lands a hair short of it.
  static constexpr double kTimeEpsilon = 1e-6;
};

}  // namespace Morvane::Reactivex
