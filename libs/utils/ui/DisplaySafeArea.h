#pragma once

#include <optional>

#include "platform/engine/Geometry.h"

namespace Morvane::Utils::UI {

// A rectangle of the screen in pixels with y counted from the bottom edge, the way phone
// systems report their safe areas.
struct SafeAreaRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

// The part of the display free of notches and system bars, and the display's size. On the
// desktop the safe area is the whole window; a phone backend (or a test) sets the real one.
class DisplaySafeArea {
 public:
  static SafeAreaRect Get();
  // The window's size in pixels (the reference canvas when no stage runs).
  static Engine::PixelSize ScreenSize();
  // Replaces the whole-window area; nullopt goes back to it.
  static void Set(std::optional<SafeAreaRect> area);
};

}  // namespace Morvane::Utils::UI
