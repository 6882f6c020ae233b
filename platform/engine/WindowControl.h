#pragma once

#include <functional>

namespace Engine {

// What the app may ask of its window from outside the frame: come to the front (a second start,
// a click on a reminder). Without a window (headless, tests) nothing happens.
class WindowControl {
 public:
  static void Raise();
  // Installed by the window backend while it has a window; an empty function removes it.
  static void SetRaiser(std::function<void()> raiser);
};

}  // namespace Engine
