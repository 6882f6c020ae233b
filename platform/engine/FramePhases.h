#pragma once

namespace Engine {

// The frame's callback phases outside the node tree (per-frame streams, timers, tweens), run by
// the process-wide frame scheduler. The stage calls them in this order once per frame.
class FramePhases {
 public:
  static void Begin(double deltaTime);
  static void Update();
  static void Timers();
  static void EndOfFrame();
};

}  // namespace Engine
