#pragma once

#include <cmath>

#include "platform/engine/Geometry.h"

namespace Engine {

// A 2D affine transform  x' = xx*x + xy*y + x0,  y' = yx*x + yy*y + y0  (the layout cairo uses, so
// the renderer hands it over without conversion).
struct Affine {
  double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;

  static Affine Translate(double tx, double ty) { return {1, 0, 0, 1, tx, ty}; }
  static Affine Scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine Rotate(double radians) {
    double c = std::cos(radians), s = std::sin(radians);
    return {c, s, -s, c, 0, 0};
  }

  // (a * b) applies b first, then a.
  friend Affine operator*(const Affine& a, const Affine& b) {
    return {a.xx * b.xx + a.xy * b.yx,        a.yx * b.xx + a.yy * b.yx,
            a.xx * b.xy + a.xy * b.yy,        a.yx * b.xy + a.yy * b.yy,
            a.xx * b.x0 + a.xy * b.y0 + a.x0, a.yx * b.x0 + a.yy * b.y0 + a.y0};
  }

  Vec2 Apply(Vec2 p) const {
    return {static_cast<float>(xx * p.x + xy * p.y + x0),
            static_cast<float>(yx * p.x + yy * p.y + y0)};
  }

  // The inverse; a degenerate transform (scale 0) maps everything to the origin.
  Affine Inverse() const {
    double det = xx * yy - xy * yx;
    if (std::abs(det) < 1e-12) return {0, 0, 0, 0, 0, 0};
    double ixx = yy / det, ixy = -xy / det, iyx = -yx / det, iyy = xx / det;
    return {ixx, iyx, ixy, iyy, -(ixx * x0 + ixy * y0), -(iyx * x0 + iyy * y0)};
  }
};

}  // namespace Engine
