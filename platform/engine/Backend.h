#pragma once

#include "platform/engine/Geometry.h"

namespace Engine {

class Renderer;
class Stage;

// The tiny contract between the engine and a platform: window (or none), input, presenting the
// drawn frame and time. The engine above cannot tell which backend runs.
class Backend {
 public:
  virtual ~Backend() = default;

  // The drawable size in pixels (HiDPI windows report their real pixels here).
  virtual PixelSize FramePixels() const = 0;
  // Moves the platform's pending events into the stage's input queue (pointer positions in canvas
  // units). False when the user asked to quit.
  virtual bool Poll(Stage& stage) = 0;
  virtual void Present(const Renderer& renderer) = 0;
  // Monotonic seconds; virtual in headless runs.
  virtual double NowSeconds() = 0;
  // Waits until NowSeconds() reaches `seconds` (a headless backend just moves its clock).
  virtual void WaitUntil(double seconds) = 0;
  // Whether the loop may sleep past the frame cap while nothing happens (a window, where every
  // wake-up costs power). Headless runs keep their fixed frames so virtual time steps alike.
  virtual bool SleepsWhenIdle() const { return false; }
  // Waits until `seconds`, returning at once when any event arrives (or work is posted).
  virtual void WaitForEvent(double seconds) { WaitUntil(seconds); }
};

}  // namespace Engine
