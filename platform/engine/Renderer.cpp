#include "platform/engine/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Element.h"
#include "platform/engine/InputRouter.h"
#include "platform/engine/Node.h"
#include "platform/engine/Painter.h"
#include "platform/engine/Redraw.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Theme.h"

namespace Engine {

namespace {

// How far, in local units, an element may draw outside its node's rectangle and still be drawn
// when only that overhang is visible: card shadows, text taller than its box, falling rain.
constexpr float kOverhang = 96;

Rect PixelBounds(const Affine& toPixels, Rect local) {
  Vec2 corners[] = {toPixels.Apply(local.Min()), toPixels.Apply({local.Right(), local.y}),
                    toPixels.Apply({local.x, local.Bottom()}),
                    toPixels.Apply({local.Right(), local.Bottom()})};
  float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
  for (Vec2 c : corners) {
    minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

bool Overlaps(const Rect& a, const Rect& b) {
  return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

Rect Intersect(const Rect& a, const Rect& b) {
  float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  return {x, y, std::max(0.0f, std::min(a.Right(), b.Right()) - x),
          std::max(0.0f, std::min(a.Bottom(), b.Bottom()) - y)};
}

Rect Inflate(Rect r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

Affine CanvasToPixels(const Viewport& view) {
  return Affine::Translate(view.OffsetX(), view.OffsetY()) *
         Affine::Scale(view.Scale(), view.Scale());
}

// Whole pixels around `r` (one more on each side for antialiased edges), within the frame.
PixelRect OuterPixels(const Rect& r, PixelSize frame) {
  int x0 = std::max(0, int(std::floor(r.x)) - 1), y0 = std::max(0, int(std::floor(r.y)) - 1);
  int x1 = std::min(frame.width, int(std::ceil(r.Right())) + 1);
  int y1 = std::min(frame.height, int(std::ceil(r.Bottom())) + 1);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool Touch(const PixelRect& a, const PixelRect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
         b.y <= a.y + a.height;
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() {
  if (surface_) cairo_surface_destroy(surface_);
}

void Renderer::Resize(PixelSize size) {
  if (surface_ && size == size_) return;
  if (surface_) cairo_surface_destroy(surface_);
  size_ = size;
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.width, size.height);
}

const uint8_t* Renderer::Pixels() const {
  return surface_ ? cairo_image_surface_get_data(surface_) : nullptr;
}

int Renderer::Stride() const { return surface_ ? cairo_image_surface_get_stride(surface_) : 0; }

bool Renderer::Render(Stage& stage) {
  bool sameSize = surface_ && stage.View().pixels == size_;
  if (!Redraw::Pending() && sameSize) return false;
  if (!Redraw::WholePending() && sameSize) {
    std::vector<PixelRect> areas = AreasInPixels(stage);
    // A change wholly off the frame (a card scrolled out of sight beating) shows nothing.
    if (areas.empty()) {
      Redraw::Clear();
      return false;
    }
    if (!CoversHalf(areas)) {
      DrawClipped(stage, areas);
      return true;
    }
  }
  Draw(stage);
  return true;
}

std::vector<PixelRect> Renderer::AreasInPixels(const Stage& stage) const {
  Affine canvasToPixels = CanvasToPixels(stage.View());
  std::vector<PixelRect> areas;
  for (const Rect& area : Redraw::Areas()) {
    PixelRect pixels = OuterPixels(PixelBounds(canvasToPixels, Inflate(area, kOverhang)), size_);
    if (pixels.width <= 0 || pixels.height <= 0) continue;
    // Rectangles that touch become one, so no pixel is drawn twice in a frame.
    for (auto it = areas.begin(); it != areas.end();) {
      if (Touch(*it, pixels)) {
        pixels = Union(*it, pixels);
        areas.erase(it);
        it = areas.begin();
      } else {
        ++it;
      }
    }
    areas.push_back(pixels);
  }
  return areas;
}

// Past half the frame, one full draw is as cheap and simpler to present.
bool Renderer::CoversHalf(const std::vector<PixelRect>& areas) const {
  int64_t covered = 0;
  for (const PixelRect& r : areas) covered += int64_t(r.width) * r.height;
  return covered * 2 > int64_t(size_.width) * size_.height;
}

void Renderer::Draw(Stage& stage) {
  Resize(stage.View().pixels);
  DrawClipped(stage, {PixelRect{0, 0, size_.width, size_.height}});
}

void Renderer::DrawClipped(Stage& stage, const std::vector<PixelRect>& areas) {
  Redraw::Clear();
  const Viewport& view = stage.View();
  Affine canvasToPixels = CanvasToPixels(view);
  Rect canvasPixels = Intersect(
      {0, 0, float(size_.width), float(size_.height)},
      PixelBounds(canvasToPixels, {0, 0, Viewport::kCanvasWidth, Viewport::kCanvasHeight}));
  for (const PixelRect& area : areas) {
    cairo_t* cr = cairo_create(surface_);
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    cairo_clip(cr);
    // The bars beside a canvas that does not fill the window get the background colour too, so
    // the letterbox reads as calm margin rather than a frame.
    cairo_set_source_rgb(cr, Theme::Background.r, Theme::Background.g, Theme::Background.b);
    cairo_paint(cr);
    Painter painter(cr);
    painter.SetTransform(canvasToPixels);
    painter.ClipRect({0, 0, Viewport::kCanvasWidth, Viewport::kCanvasHeight});
    Rect visible = Intersect(canvasPixels,
                             {float(area.x), float(area.y), float(area.width), float(area.height)});
    DrawNode(painter, stage.SceneRoot(), canvasToPixels, 1, visible);
    DrawNode(painter, stage.OverlayRoot(), canvasToPixels, 1, visible);
    DrawFocusRing(painter, stage, canvasToPixels);
    cairo_destroy(cr);
  }
  cairo_surface_flush(surface_);
  damage_ = areas;
  ++framesDrawn_;
}

// The ring that shows which control the keyboard is on: Tide, 3 units wide, just outside the
// control, drawn over everything so no neighbour hides it.
void Renderer::DrawFocusRing(Painter& painter, Stage& stage, const Affine& canvasToPixels) {
  Element* focused = stage.Input().KeyboardFocused();
  if (!focused || !focused->GetNode().ActiveInHierarchy()) return;
  const Node& node = focused->GetNode();
  constexpr float kWidth = 3;
  constexpr float kGap = 2;
  Rect rect = node.LocalRect();
  rect = {rect.x - kGap - kWidth / 2, rect.y - kGap - kWidth / 2, rect.width + 2 * kGap + kWidth,
          rect.height + 2 * kGap + kWidth};
  painter.SetTransform(canvasToPixels * node.LocalToCanvas());
  painter.StrokeRect(rect, Theme::Tide, kWidth,
                     std::min(Theme::Radius::Button + kGap, rect.height / 2));
  painter.SetTransform(canvasToPixels);
}

void Renderer::DrawNode(Painter& painter, Node& node, const Affine& parentToPixels,
                        float parentAlpha, const Rect& clip) {
  if (!node.ActiveSelf() || node.IsDestroyed()) return;
  float alpha = parentAlpha * node.Alpha();
  if (alpha <= 0.002f) return;
  Affine toPixels = parentToPixels * node.LocalToParent();
  Rect local = node.LocalRect();
  bool clips = node.ClipChildren();
  Rect bounds = PixelBounds(toPixels, local);
  if (clips && !Overlaps(bounds, clip)) return;
  bool ownVisible = Overlaps(PixelBounds(toPixels, Inflate(local, kOverhang)), clip);
  auto drawElements = [&](bool overChildren) {
    if (!ownVisible) return;
    painter.SetAlpha(alpha);
    for (Element* element : node.Elements()) {
      painter.Save();
      painter.SetTransform(toPixels);
      overChildren ? element->DrawOverChildren(painter) : element->Draw(painter);
      painter.Restore();
    }
  };
  drawElements(false);
  if (clips) {
    painter.Save();
    painter.SetTransform(toPixels);
    painter.ClipRect(local);
  }
  Rect childClip = clips ? Intersect(clip, bounds) : clip;
  for (size_t i = 0; i < node.Children().size(); ++i) {
    DrawNode(painter, *node.Children()[i], toPixels, alpha, childClip);
  }
  if (clips) painter.Restore();
  drawElements(true);
}

}  // namespace Engine
