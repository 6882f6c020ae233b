#pragma once

#include <algorithm>
#include <cmath>

#include "platform/engine/Geometry.h"

namespace Engine {

// How the fixed portrait canvas sits in the window: scaled uniformly to fit and centred, with
// bars on the sides that do not match the 9:16 shape.
struct Viewport {
  static constexpr float kCanvasWidth = 1080;
  static constexpr float kCanvasHeight = 1920;

  PixelSize pixels{540, 960};

  double Scale() const {
    return std::min(pixels.width / double(kCanvasWidth), pixels.height / double(kCanvasHeight));
  }
  double OffsetX() const { return (pixels.width - kCanvasWidth * Scale()) / 2; }
  double OffsetY() const { return (pixels.height - kCanvasHeight * Scale()) / 2; }

  Vec2 PixelToCanvas(double px, double py) const {
    return {static_cast<float>((px - OffsetX()) / Scale()),
            static_cast<float>((py - OffsetY()) / Scale())};
  }
  Vec2 CanvasToPixel(Vec2 p) const {
    return {static_cast<float>(p.x * Scale() + OffsetX()),
            static_cast<float>(p.y * Scale() + OffsetY())};
  }
  // The whole pixels a canvas rectangle covers, cut to the frame.
  PixelRect CanvasToPixels(Rect r) const {
    Vec2 a = CanvasToPixel(r.Min());
    Vec2 b = CanvasToPixel({r.Right(), r.Bottom()});
    int x0 = std::clamp(static_cast<int>(std::lround(a.x)), 0, pixels.width);
    int y0 = std::clamp(static_cast<int>(std::lround(a.y)), 0, pixels.height);
    int x1 = std::clamp(static_cast<int>(std::lround(b.x)), 0, pixels.width);
    int y1 = std::clamp(static_cast<int>(std::lround(b.y)), 0, pixels.height);
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

}  // namespace Engine
