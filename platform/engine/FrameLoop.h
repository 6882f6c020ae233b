#pragma once

#include <functional>

#include "platform/engine/Renderer.h"
#include "platform/engine/Stage.h"

namespace Engine {

class Backend;

// The main loop: poll input, run one stage frame with the real elapsed time, draw only when
// something changed, present, then wait out the rest of the frame at the 30 fps cap (or sleep
// while nothing happens). The delta
// time is never clamped: after the window was hidden for a while the next frame is one long
// frame, so running tweens jump to their end.
class FrameLoop {
 public:
  static constexpr double kFrameSeconds = 1.0 / 30;
  // How long an idle window sleeps at most between frames.
  static constexpr double kLongestIdleSeconds = 0.5;
  // A timer due sooner than this after a frame does not shorten the wait for the next one.
  static constexpr double kShortestTimerWaitSeconds = 0.002;
  // A wait for a timer ends this much after its due time: backends wake up to a millisecond
  // early, and a timer woken for a hair too soon would wait a whole frame more.
  static constexpr double kTimerWakeSlackSeconds = 0.002;

  FrameLoop(Backend& backend, Stage& stage);
  ~FrameLoop();

  // One frame; false when the backend reported a quit request or Quit() was called.
  bool RunFrame();
  // Frames until quit.
  void Run();
  void Quit() { quit_ = true; }
  // Runs frames until `seconds` of frame time passed (at least one frame).
  void RunFor(double seconds);

  Renderer& GetRenderer() { return renderer_; }
  // Called right after each frame reaches the screen, before the wait for the next one.
  void OnPresented(std::function<void()> callback) { onPresented_ = std::move(callback); }

 private:
  void WaitForNextFrame(double frameStart, bool quiet);

  Backend& backend_;
  Stage& stage_;
  Renderer renderer_;
  double lastFrame_;
  bool quit_ = false;
  std::function<void()> onPresented_;
};

}  // namespace Engine
