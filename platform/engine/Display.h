#pragma once

#include "platform/engine/Geometry.h"

namespace Engine {

// The screen as the app sees it: its size in pixels and the part of the canvas that is safe
// from notches and system bars. On the desktop the whole canvas is safe.
class Display {
 public:
  // The frame's size in pixels; zero before the engine starts.
  static PixelSize Pixels();
  // The safe part of the canvas, in canvas units.
  static Rect SafeArea();
  // Canvas units per pixel, for code that must think in pixels (hairlines).
  static float CanvasUnitsPerPixel();
};

}  // namespace Engine
