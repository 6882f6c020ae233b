/*
 * Copies a rectangle of the rendered frame into a PNG file. The Screen and Element overloads only
 * choose the rectangle and, when not given them, look up the current stage and renderer; all of
 * them end in Write, which renders, crops and saves.
 */
#include "platform/engine/Capture.h"

#include <cairo.h>

#include "core/log/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Stage.h"

namespace Engine {

namespace {
// Not owned here: whoever sets it must set it back to null before the renderer goes away.
Renderer* currentRenderer = nullptr;
}

void Capture::SetCurrentRenderer(Renderer* renderer) { currentRenderer = renderer; }
Renderer* Capture::CurrentRenderer() { return currentRenderer; }

PixelRect Capture::PixelsOf(const Stage& stage, const Node& node) {
  return stage.View().CanvasToPixels(node.CanvasBounds());
}

bool Capture::Screen(Stage& stage, Renderer& renderer, const std::filesystem::path& path) {
  PixelSize size = stage.View().pixels;
  return Write(stage, renderer, {0, 0, size.width, size.height}, path);
}

bool Capture::Element(Stage& stage, Renderer& renderer, const Node& node,
                      const std::filesystem::path& path) {
  return Write(stage, renderer, PixelsOf(stage, node), path);
}

bool Capture::Screen(const std::filesystem::path& path) {
  Stage* stage = Stage::Current();
  // Both are needed: the stage supplies the content and the renderer the surface it is drawn on.
  if (!stage || !currentRenderer) {
    Platform::Log::Error("engine: no screen to capture");
    return false;
  }
  return Screen(*stage, *currentRenderer, path);
}

bool Capture::Element(const Node& node, const std::filesystem::path& path) {
  Stage* stage = Stage::Current();
  if (!stage || !currentRenderer) {
    Platform::Log::Error("engine: no screen to capture");
    return false;
  }
  return Element(*stage, *currentRenderer, node, path);
}

bool Capture::Write(Stage& stage, Renderer& renderer, PixelRect rect,
                    const std::filesystem::path& path) {
  renderer.Render(stage);
  // An empty rectangle stops here, before any directory or file is touched.
  if (rect.width <= 0 || rect.height <= 0) {
    Platform::Log::Error("engine: nothing to capture (the element has no pixels on screen)");
    return false;
  }
  // RGB24 surfaces are written as 8-bit RGB PNGs, without an alpha channel.
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, rect.width, rect.height);
  cairo_t* cr = cairo_create(image);
  // The negative offset moves the rectangle's corner to the image's origin: with x 40 and y 10,
  // frame pixel (40, 10) lands on (0, 0).
  cairo_set_source_surface(cr, renderer.Surface(), -rect.x, -rect.y);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  // A directory that cannot be created is not reported here; the PNG write below then fails and
  // logs the reason.
  std::error_code ignored;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
  cairo_status_t status = cairo_surface_write_to_png(image, path.c_str());
  cairo_surface_destroy(image);
  if (status != CAIRO_STATUS_SUCCESS) {
    Platform::Log::Error("engine: cannot write the capture " + path.string() + ": " +
                         cairo_status_to_string(status));
    return false;
  }
  return true;
}

}  // namespace Engine
