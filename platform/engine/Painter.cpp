#include "platform/engine/Painter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/ShadowCache.h"

namespace Engine {

namespace {

// The part of `area` (device pixels) where the current clip lets a fill through at full
// strength: inside a clip of one rectangle, less its partly covered edge pixels. A clip of any
// other shape gives nothing, so nothing is left out on a guess.
PixelRect WithinWholePixelsOfClip(cairo_t* cr, PixelRect area) {
  if (area.width <= 0 || area.height <= 0) return {};
  cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
  PixelRect inside;
  if (list->status == CAIRO_STATUS_SUCCESS && list->num_rectangles == 1) {
    const cairo_rectangle_t& clip = list->rectangles[0];
    int x0 = std::max(area.x, static_cast<int>(std::ceil(clip.x)));
    int y0 = std::max(area.y, static_cast<int>(std::ceil(clip.y)));
    int x1 = std::min(area.x + area.width, static_cast<int>(std::floor(clip.x + clip.width)));
    int y1 = std::min(area.y + area.height, static_cast<int>(std::floor(clip.y + clip.height)));
    if (x1 > x0 && y1 > y0) inside = {x0, y0, x1 - x0, y1 - y0};
  }
  cairo_rectangle_list_destroy(list);
  return inside;
}

}  // namespace

double Painter::PixelScale() const {
  cairo_matrix_t m;
  cairo_get_matrix(cairo_, &m);
  return std::sqrt(std::abs(m.xx * m.yy - m.xy * m.yx));
}

void Painter::SetTransform(const Affine& a) {
  cairo_matrix_t m{a.xx, a.yx, a.xy, a.yy, a.x0, a.y0};
  cairo_set_matrix(cairo_, &m);
}

void Painter::SetColor(Color color) {
  cairo_set_source_rgba(cairo_, color.r, color.g, color.b, color.a * alpha_);
}

void Painter::RoundedRectPath(Rect r, float radius) {
  radius = std::min({radius, r.width / 2, r.height / 2});
  if (radius <= 0) {
    cairo_rectangle(cairo_, r.x, r.y, r.width, r.height);
    return;
  }
  constexpr double kQuarter = std::numbers::pi / 2;
  cairo_new_sub_path(cairo_);
  cairo_arc(cairo_, r.Right() - radius, r.y + radius, radius, -kQuarter, 0);
  cairo_arc(cairo_, r.Right() - radius, r.Bottom() - radius, radius, 0, kQuarter);
  cairo_arc(cairo_, r.x + radius, r.Bottom() - radius, radius, kQuarter, 2 * kQuarter);
  cairo_arc(cairo_, r.x + radius, r.y + radius, radius, 2 * kQuarter, 3 * kQuarter);
  cairo_close_path(cairo_);
}

void Painter::FillRect(Rect rect, Color color, float radius) {
  if (rect.Empty() || color.a * alpha_ <= 0) return;
  SetColor(color);
  RoundedRectPath(rect, radius);
  cairo_fill(cairo_);
}

void Painter::StrokeRect(Rect rect, Color color, float width, float radius) {
  if (rect.Empty() || width <= 0) return;
  // Inset by half the width so the border stays inside the rectangle.
  Rect inner{rect.x + width / 2, rect.y + width / 2, rect.width - width, rect.height - width};
  SetColor(color);
  RoundedRectPath(inner, std::max(0.0f, radius - width / 2));
  cairo_set_line_width(cairo_, width);
  cairo_stroke(cairo_);
}

void Painter::FillCircle(Vec2 center, float radius, Color color) {
  SetColor(color);
  cairo_new_sub_path(cairo_);
  cairo_arc(cairo_, center.x, center.y, radius, 0, 2 * std::numbers::pi);
  cairo_fill(cairo_);
}

void Painter::StrokeCircle(Vec2 center, float radius, Color color, float width) {
  SetColor(color);
  cairo_new_sub_path(cairo_);
  cairo_arc(cairo_, center.x, center.y, radius, 0, 2 * std::numbers::pi);
  cairo_set_line_width(cairo_, width);
  cairo_stroke(cairo_);
}

void Painter::FillSlice(Vec2 center, float radius, float startAngle, float endAngle, Color color) {
  SetColor(color);
  cairo_move_to(cairo_, center.x, center.y);
  cairo_arc(cairo_, center.x, center.y, radius, startAngle, endAngle);
  cairo_close_path(cairo_);
  cairo_fill(cairo_);
}

void Painter::DrawLine(Vec2 from, Vec2 to, Color color, float width) {
  Vec2 points[] = {from, to};
  DrawPolyline(points, color, width);
}

void Painter::DrawPolyline(std::span<const Vec2> points, Color color, float width) {
  if (points.size() < 2) return;
  SetColor(color);
  cairo_move_to(cairo_, points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cairo_, points[i].x, points[i].y);
  cairo_set_line_width(cairo_, width);
  cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cairo_);
}

void Painter::FillPolygon(std::span<const Vec2> points, Color color) {
  if (points.size() < 3) return;
  SetColor(color);
  cairo_move_to(cairo_, points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cairo_, points[i].x, points[i].y);
  cairo_close_path(cairo_);
  cairo_fill(cairo_);
}

void Painter::DrawShadow(Rect rect, float radius, const Theme::Shadow& shadow,
                         bool coveredByOpaque) {
  if (rect.Empty() || shadow.color.a * alpha_ <= 0) return;
  cairo_matrix_t m;
  cairo_get_matrix(cairo_, &m);
  bool axisAligned = m.xy == 0 && m.yx == 0 && m.xx > 0 && m.yy > 0;
  if (!axisAligned) {
    DrawShadowLayers(rect, radius, shadow, coveredByOpaque);
    return;
  }
  // In whole device pixels, so the cached raster is copied without resampling.
  double x0 = std::round(m.xx * rect.x + m.x0), y0 = std::round(m.yy * rect.y + m.y0);
  double x1 = std::round(m.xx * rect.Right() + m.x0), y1 = std::round(m.yy * rect.Bottom() + m.y0);
  int width = static_cast<int>(x1 - x0), height = static_cast<int>(y1 - y0);
  if (width <= 0 || height <= 0) return;
  double scale = std::sqrt(m.xx * m.yy);
  float pixelRadius =
      static_cast<float>(std::min({double(radius), rect.width / 2.0, rect.height / 2.0}) * scale);
  Theme::Shadow inPixels{
      {static_cast<float>(shadow.offset.x * m.xx), static_cast<float>(shadow.offset.y * m.yy)},
      static_cast<float>(shadow.blur * scale),
      shadow.color};
  const ShadowCache::Raster raster =
      ShadowCache::Shared().Get(width, height, pixelRadius, inPixels);
  // Under an opaque card the pixels the card covers completely are painted over anyway: leave
  // out the card's inner cross (its rectangle less the rounded corners, one pixel in from every
  // antialiased edge), so only the visible rim of the shadow is composited.
  PixelRect skip;
  if (coveredByOpaque) {
    double cx0 = m.xx * rect.x + m.x0, cy0 = m.yy * rect.y + m.y0;
    double cx1 = m.xx * rect.Right() + m.x0, cy1 = m.yy * rect.Bottom() + m.y0;
    int inset = static_cast<int>(std::ceil(pixelRadius)) + 1;
    int left = static_cast<int>(std::ceil(cx0)) + 1, right = static_cast<int>(std::floor(cx1)) - 1;
    int top = static_cast<int>(std::ceil(cy0)) + 1, bottom = static_cast<int>(std::floor(cy1)) - 1;
    // The taller of the cross's two bars is the larger area to leave out.
    if (width >= height) {
      skip = {left, top + inset, right - left, bottom - top - 2 * inset};
    } else {
      skip = {left + inset, top, right - left - 2 * inset, bottom - top};
    }
  }
  cairo_save(cairo_);
  cairo_identity_matrix(cairo_);
  if (coveredByOpaque) skip = WithinWholePixelsOfClip(cairo_, skip);
  raster.Paint(cairo_, static_cast<int>(x0) - raster.pad, static_cast<int>(y0) - raster.pad, alpha_,
               skip);
  cairo_restore(cairo_);
}

void Painter::DrawShadowLayers(Rect rect, float radius, const Theme::Shadow& shadow,
                               bool coveredByOpaque) {
  constexpr int kLayers = 5;
  Rect base{rect.x + shadow.offset.x, rect.y + shadow.offset.y, rect.width, rect.height};
  Color color = shadow.color;
  color.a = shadow.color.a * 1.4f / kLayers;
  if (rect.Empty() || color.a * alpha_ <= 0) return;
  SetColor(color);
  cairo_set_fill_rule(cairo_, CAIRO_FILL_RULE_EVEN_ODD);
  for (int i = kLayers; i >= 1; --i) {
    float grow = shadow.blur * 0.5f * i / kLayers;
    RoundedRectPath({base.x - grow, base.y - grow, base.width + 2 * grow, base.height + 2 * grow},
                    radius + grow);
    if (coveredByOpaque) RoundedRectPath(rect, radius);
    cairo_fill(cairo_);
  }
  cairo_set_fill_rule(cairo_, CAIRO_FILL_RULE_WINDING);
}

void Painter::DrawPlaceholder(Rect rect) {
  FillRect(rect, Theme::TideLight, 8);
  float width = std::max(2.0f, std::min(rect.width, rect.height) * 0.04f);
  StrokeRect(rect, Theme::InkFaint, width, 8);
  DrawLine(rect.Min(), {rect.Right(), rect.Bottom()}, Theme::InkFaint, width);
  DrawLine({rect.Right(), rect.y}, {rect.x, rect.Bottom()}, Theme::InkFaint, width);
}

void Painter::Save() { cairo_save(cairo_); }
void Painter::Restore() { cairo_restore(cairo_); }

void Painter::ClipRect(Rect rect) {
  cairo_rectangle(cairo_, rect.x, rect.y, rect.width, rect.height);
  cairo_clip(cairo_);
}

}  // namespace Engine
