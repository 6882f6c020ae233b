#pragma once

#include <span>

#include "platform/engine/Affine.h"
#include "platform/engine/Color.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Theme.h"

typedef struct _cairo cairo_t;

namespace Engine {

// What an element draws with: simple shapes in the node's local space (canvas units), every colour
// multiplied by the current group alpha. Elements inside platform/ that need more (text, pictures,
// curves) take the cairo context from Cairo(); the transform and clip are already set on it.
class Painter {
 public:
  explicit Painter(cairo_t* cairo) : cairo_(cairo) {}

  cairo_t* Cairo() const { return cairo_; }
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  // Device pixels per local unit along each axis, so pictures can be rasterised at drawn size.
  double PixelScale() const;
  // Sets the local-to-pixel transform (the renderer does this before each node).
  void SetTransform(const Affine& localToPixels);

  // `radius` above half the shorter side gives a pill.
  void FillRect(Rect rect, Color color, float radius = 0);
  void StrokeRect(Rect rect, Color color, float width, float radius = 0);
  void FillCircle(Vec2 center, float radius, Color color);
  void StrokeCircle(Vec2 center, float radius, Color color, float width);
  // A pie slice from `startAngle` to `endAngle` (radians, clockwise from the positive x axis).
  void FillSlice(Vec2 center, float radius, float startAngle, float endAngle, Color color);
  void DrawLine(Vec2 from, Vec2 to, Color color, float width);
  void DrawPolyline(std::span<const Vec2> points, Color color, float width);
  void FillPolygon(std::span<const Vec2> points, Color color);
  // A soft drop shadow under a rounded rectangle, built from a few widening translucent layers.
  // Unrotated shadows come from a cache of rasters at their pixel size. With `coveredByOpaque`
  // the rectangle itself is about to be painted opaque, so drawn layers leave it out.
  void DrawShadow(Rect rect, float radius, const Theme::Shadow& shadow,
                  bool coveredByOpaque = false);
  // The shadow's layers drawn directly, in the current space (the cache's rasteriser).
  void DrawShadowLayers(Rect rect, float radius, const Theme::Shadow& shadow,
                        bool coveredByOpaque = false);
  // A visible "picture missing" mark: a faint box with a cross.
  void DrawPlaceholder(Rect rect);

  void Save();
  void Restore();
  void ClipRect(Rect rect);

 private:
  void SetColor(Color color);
  void RoundedRectPath(Rect rect, float radius);

  cairo_t* cairo_;
  float alpha_ = 1;
};

}  // namespace Engine
