#include "platform/engine/Renderer.h"

#include <cairo.h>

#include "platform/engine/Node.h"
#include "platform/engine/Painter.h"
#include "platform/engine/Redraw.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Theme.h"

namespace Engine {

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
  DrawNode(painter, stage.SceneRoot(), canvasToPixels, 1);
  DrawNode(painter, stage.OverlayRoot(), canvasToPixels, 1);
  cairo_destroy(cr);
  cairo_surface_flush(surface_);
  ++framesDrawn_;
}

void Renderer::DrawNode(Painter& painter, Node& node, const Affine& parentToPixels, float parentAlpha) {
  if (!node.ActiveSelf() || node.IsDestroyed()) return;
  float alpha = parentAlpha * node.Alpha();
  if (alpha <= 0.002f) return;
  Affine toPixels = parentToPixels * node.LocalToParent();
  painter.SetAlpha(alpha);
  for (Element* element : node.Elements()) {
    painter.Save();
    painter.SetTransform(toPixels);
    element->Draw(painter);
    painter.Restore();
  }
  bool clip = node.ClipChildren();
  if (clip) {
    painter.Save();
    painter.SetTransform(toPixels);
    painter.ClipRect(node.LocalRect());
  }
  for (size_t i = 0; i < node.Children().size(); ++i) DrawNode(painter, *node.Children()[i], toPixels, alpha);
  if (clip) painter.Restore();
  painter.SetAlpha(alpha);
  for (Element* element : node.Elements()) {
    painter.Save();
    painter.SetTransform(toPixels);
    element->DrawOverChildren(painter);
    painter.Restore();
  }
}

}  // namespace Engine
