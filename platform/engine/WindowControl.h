#pragma once

#include <functional>
#include <utility>

namespace Engine {

// What the app may ask of its window from outside the frame: come to the front (a second start,
// a click on a reminder). Without a window (headless, tests) nothing happens.
class WindowControl {
 public:
  static void Raise();
  // Installed by the window backend while it has a window; an empty function removes it.
  static void SetRaiser(std::function<void()> raiser);
  // Where the window's top-left corner is on the desktop (for a screen reader's magnifier and
  // pointer); (0, 0) without a window.
  static std::pair<int, int> Origin();
  static void SetOriginReader(std::function<std::pair<int, int>()> reader);
};

}  // namespace Engine
