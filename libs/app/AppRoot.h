#pragma once

namespace Morvane::App {

// What the launch step needs of the engine's root object, so this library stays free of the
// engine. The app's root component implements it.
class AppRoot {
 public:
  virtual ~AppRoot() = default;
  // Keeps the root alive when scenes are replaced.
  virtual void KeepAcrossScenes() = 0;
  // Caps the frame loop at `framesPerSecond`.
  virtual void CapFrameRate(int framesPerSecond) = 0;
};

}  // namespace Morvane::App
