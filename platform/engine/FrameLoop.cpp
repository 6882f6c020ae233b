#include "platform/engine/FrameLoop.h"

#include <algorithm>
#include <optional>

#include "core/reactivex/MainThread.h"
#include "platform/engine/AppLifecycle.h"
#include "platform/engine/Backend.h"
#include "platform/engine/Capture.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Redraw.h"

namespace Engine {

FrameLoop::FrameLoop(Backend& backend, Stage& stage) : backend_(backend), stage_(stage) {
  lastFrame_ = backend_.NowSeconds();
  stage_.SetPixelSize(backend_.FramePixels());
  Capture::SetCurrentRenderer(&renderer_);
}

FrameLoop::~FrameLoop() {
  if (Capture::CurrentRenderer() == &renderer_) Capture::SetCurrentRenderer(nullptr);
}

bool FrameLoop::RunFrame() {
  const unsigned long generation = Redraw::Generation();
  const unsigned long changes = Lifecycle::Changes();
  if (!backend_.Poll(stage_) || AppLifecycle::TerminationRequested()) {
    // Whatever ends the app, what is on screen is stored before the shutdown begins.
    if (!quit_) AppLifecycle::Pause();
    quit_ = true;
  }
  stage_.SetPixelSize(backend_.FramePixels());
  double now = backend_.NowSeconds();
  double delta = now - lastFrame_;
  lastFrame_ = now;
  stage_.RunFrame(delta);
  if (renderer_.Render(stage_)) {
    backend_.Present(renderer_);
    if (onPresented_) onPresented_();
  }
  const bool quiet = generation == Redraw::Generation() && changes == Lifecycle::Changes();
  WaitForNextFrame(now, quiet);
  return !quit_;
}

// A frame that changed nothing visible, with no tween or per-frame stream running, is followed by
// a sleep until the next timer, an event or posted work (at most kLongestIdleSeconds, so anything
// that polls in its Update still runs now and then). Otherwise the next frame comes at the 30 fps
// cap, or earlier when a timer falls due sooner, so a timed change is not up to a frame late.
void FrameLoop::WaitForNextFrame(double frameStart, bool quiet) {
  using Morvane::Reactivex::MainThread;
  const std::optional<double> due = MainThread::NextTimerDue();
  std::optional<double> untilTimer;
  // A timer due now or every frame keeps the frames coming at the cap.
  if (due && *due - MainThread::FrameTime() > kShortestTimerWaitSeconds)
    untilTimer = *due - MainThread::FrameTime() + kTimerWakeSlackSeconds;
  const bool everyFrame = MainThread::HasFrameCallbacks() || (due && !untilTimer);
  if (quiet && !everyFrame && backend_.SleepsWhenIdle()) {
    backend_.WaitForEvent(frameStart + std::min(kLongestIdleSeconds, untilTimer.value_or(1e9)));
    return;
  }
  backend_.WaitUntil(frameStart + std::min(kFrameSeconds, untilTimer.value_or(1e9)));
}

void FrameLoop::Run() {
  while (RunFrame()) {
  }
}

void FrameLoop::RunFor(double seconds) {
  double end = backend_.NowSeconds() + seconds - 1e-9;
  do {
    if (!RunFrame()) return;
  } while (backend_.NowSeconds() < end);
}

}  // namespace Engine
