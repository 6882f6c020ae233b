#include "platform/engine/Renderer.h"

#include <cairo.h>

#include <algorithm>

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
                    toPixels.Apply({local.x, local.Bottom()}), toPixels.Apply({local.Right(), local.Bottom()})};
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
  return {x, y, std::max(0.0f, std::min(a.Right(), b.Right()) - x), std::max(0.0f, std::min(a.Bottom(), b.Bottom()) - y)};
}

Rect Inflate(Rect r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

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

const uint8_t* Renderer::Pixels() const { return surface_ ? cairo_image_surface_get_data(surface_) : nullptr; }

int Renderer::Stride() const { return surface_ ? cairo_image_surface_get_stride(surface_) : 0; }

bool Renderer::Render(Stage& stage) {
  if (!Redraw::Pending() && surface_ && stage.View().pixels == size_) return false;
  Draw(stage);
  return true;
}

void Renderer::Draw(Stage& stage) {
  Redraw::Clear();
  const Viewport& view = stage.View();
  Resize(view.pixels);
  cairo_t* cr = cairo_create(surface_);
  // The bars beside a canvas that does not fill the window get the background colour too, so
  // the letterbox reads as calm margin rather than a frame.
  cairo_set_source_rgb(cr, Theme::Background.r, Theme::Background.g, Theme::Background.b);
  cairo_paint(cr);
  Affine canvasToPixels = Affine::Translate(view.OffsetX(), view.OffsetY()) * Affine::Scale(view.Scale(), view.Scale());
  Painter painter(cr);
  painter.SetTransform(canvasToPixels);
  painter.ClipRect({0, 0, Viewport::kCanvasWidth, Viewport::kCanvasHeight});
  Rect visible = Intersect({0, 0, float(size_.width), float(size_.height)},
                           PixelBounds(canvasToPixels, {0, 0, Viewport::kCanvasWidth, Viewport::kCanvasHeight}));
  DrawNode(painter, stage.SceneRoot(), canvasToPixels, 1, visible);
  DrawNode(painter, stage.OverlayRoot(), canvasToPixels, 1, visible);
  cairo_destroy(cr);
  cairo_surface_flush(surface_);
  ++framesDrawn_;
}

void Renderer::DrawNode(Painter& painter, Node& node, const Affine& parentToPixels, float parentAlpha,
                        const Rect& clip) {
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
