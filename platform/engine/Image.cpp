/*
 * Draws a picture by asking the shared ImageCache for a raster of the pixel size the node covers,
 * then painting it through the painter's cairo context as a tint mask, in greys or as it is. The
 * setters store a value and ask for a frame; the raster is looked up again at each Draw.
 */
#include "platform/engine/Image.h"

#include <cairo.h>

#include <cmath>

#include "platform/engine/ImageCache.h"
#include "platform/engine/Node.h"
#include "platform/engine/Painter.h"

namespace Engine {

void Image::SetSource(std::string source) {
  if (source == source_) return;
  source_ = std::move(source);
  Invalidate();
}

void Image::SetTint(std::optional<Color> tint) {
  tint_ = tint;
  Invalidate();
}

void Image::SetGrayscale(bool grayscale) {
  if (grayscale_ == grayscale) return;
  grayscale_ = grayscale;
  Invalidate();
}

void Image::SetPreserveAspect(bool preserve) {
  preserveAspect_ = preserve;
  Invalidate();
}

Vec2 Image::NaturalSize() const { return ImageCache::Shared().NaturalSize(source_); }

void Image::Draw(Painter& painter) {
  Rect rect = GetNode().LocalRect();
  if (rect.Empty() || source_.empty()) return;
  double scale = painter.PixelScale();
  // Rounding can give zero: a rectangle 0.4 pixels wide becomes 0 and draws nothing.
  PixelSize pixels{static_cast<int>(std::lround(rect.width * scale)),
                   static_cast<int>(std::lround(rect.height * scale))};
  if (pixels.width <= 0 || pixels.height <= 0) return;
  cairo_surface_t* raster = ImageCache::Shared().Raster(source_, pixels, preserveAspect_);
  if (!raster) {
    // A picture still being decoded elsewhere is simply not there yet.
    if (!ImageCache::Shared().IsPending(source_)) painter.DrawPlaceholder(rect);
    return;
  }
  cairo_t* cr = painter.Cairo();
  cairo_save(cr);
  cairo_translate(cr, rect.x, rect.y);
  // Makes up for the rounding: at scale 1, a width of 10.4 uses a 10 pixel raster stretched by
  // 1.04.
  cairo_scale(cr, rect.width / pixels.width, rect.height / pixels.height);
  if (tint_) {
    cairo_set_source_rgba(cr, tint_->r, tint_->g, tint_->b, tint_->a * painter.Alpha());
    // Only the raster's alpha counts here, so its own colours are lost.
    cairo_mask_surface(cr, raster, 0, 0);
  } else if (grayscale_) {
    // The picture takes a grey's saturation (which also fills its empty parts), then its own
    // shape cuts the result back out.
    cairo_push_group(cr);
    cairo_push_group(cr);
    cairo_set_source_surface(cr, raster, 0, 0);
    cairo_paint(cr);
    // Grey has no saturation, so this blend keeps the picture's luminosity and drops its colour.
    cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
    cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_mask_surface(cr, raster, 0, 0);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, painter.Alpha());
  } else {
    cairo_set_source_surface(cr, raster, 0, 0);
    cairo_paint_with_alpha(cr, painter.Alpha());
  }
  cairo_restore(cr);
}

}  // namespace Engine
