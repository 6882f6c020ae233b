#pragma once

#include <memory>

#include "platform/clock/VirtualClock.h"
#include "platform/engine/Backend.h"

namespace Engine {

// No window, no audio device, no real time: frames are drawn offscreen into the renderer's image
// (so captures work) and time moves only as frames are run. When given the virtual wall clock,
// it moves that clock by the same amount, so "wait 60" in a script is also 60 seconds of dates.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(PixelSize pixels,
                           std::shared_ptr<Platform::VirtualClock> wallClock = nullptr)
      : pixels_(pixels), wallClock_(std::move(wallClock)) {}

  PixelSize FramePixels() const override { return pixels_; }
  void SetFramePixels(PixelSize pixels) { pixels_ = pixels; }
  bool Poll(Stage&) override { return true; }
  void Present(const Renderer&) override { ++presented_; }
  double NowSeconds() override { return now_; }
  void WaitUntil(double seconds) override;
  int Presented() const { return presented_; }
  // Before moving time on, wait (in real time, at most kLongestBackgroundWait each frame) for work
  // out on other threads to post its result, so a scripted run gives the same result on a busy
  // machine as on an idle one. Off by default: tests that hold a job back on purpose step on.
  void SetWaitsForBackgroundWork(bool waits) { waitsForBackgroundWork_ = waits; }
  static constexpr double kLongestBackgroundWait = 10;

 private:
  PixelSize pixels_;
  std::shared_ptr<Platform::VirtualClock> wallClock_;
  double now_ = 0;
  int presented_ = 0;
  bool waitsForBackgroundWork_ = false;
};

}  // namespace Engine
