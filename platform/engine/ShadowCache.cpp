#include "platform/engine/ShadowCache.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/Painter.h"

namespace Engine {

namespace {

// True when every column in [left, width - right) equals column `left`, and every row in
// [top, height - bottom) equals row `top`: then the middle can be drawn from one strip.
bool RepeatsInTheMiddle(cairo_surface_t* s, int left, int top, int right, int bottom) {
  const int width = cairo_image_surface_get_width(s), height = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  auto row = [&](int y) {
    return reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
  };
  for (int y = 0; y < height; ++y) {
    const uint32_t* pixels = row(y);
    if (!std::all_of(pixels + left + 1, pixels + width - right,
                     [first = pixels[left]](uint32_t p) { return p == first; }))
      return false;
  }
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  for (int y = top + 1; y < height - bottom; ++y) {
    if (std::memcmp(row(y), row(top), rowBytes) != 0) return false;
  }
  return true;
}

cairo_surface_t* Cut(cairo_surface_t* from, int x, int y, int width, int height) {
  cairo_surface_t* piece = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(piece);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, from, -x, -y);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(piece);
  return piece;
}

void Release(ShadowCache::Raster& raster) {
  if (raster.whole) cairo_surface_destroy(raster.whole);
  for (cairo_surface_t* piece : raster.pieces) {
    if (piece) cairo_surface_destroy(piece);
  }
}

// Paints `source` placed at (x, y) over the device rectangle `area`, minus `skip`.
void PaintArea(cairo_t* cr, cairo_surface_t* source, int x, int y, PixelRect area, double alpha,
               PixelRect skip, bool stretch) {
  if (area.width <= 0 || area.height <= 0) return;
  int sx0 = std::max(area.x, skip.x), sy0 = std::max(area.y, skip.y);
  int sx1 = std::min(area.x + area.width, skip.x + skip.width),
      sy1 = std::min(area.y + area.height, skip.y + skip.height);
  bool skips = skip.width > 0 && skip.height > 0 && sx0 < sx1 && sy0 < sy1;
  if (skips && sx0 == area.x && sy0 == area.y && sx1 == area.x + area.width &&
      sy1 == area.y + area.height)
    return;
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, area.x, area.y, area.width, area.height);
  if (skips) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, sx0, sy0, sx1 - sx0, sy1 - sy0);
  }
  cairo_clip(cr);
  cairo_set_source_surface(cr, source, x, y);
  // A one-pixel strip repeated is the strip padded, and pixman composites a repeat tile by tile
  // with its fast paths, where padding falls back to fetching pixel by pixel.
  if (stretch) cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

// The shadow of a `width` x `height` card drawn `pad` pixels in from the raster's top-left.
cairo_surface_t* RasterShadow(int width, int height, int pad, float radius,
                              const Theme::Shadow& shadow) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width + 2 * pad, height + 2 * pad);
  cairo_t* cr = cairo_create(surface);
  Painter painter(cr);
  painter.DrawShadowLayers({static_cast<float>(pad), static_cast<float>(pad),
                            static_cast<float>(width), static_cast<float>(height)},
                           radius, shadow);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}

// Cuts `surface` into `raster`'s nine pieces (corner sizes already set) and releases it; false,
// leaving the surface alone, when its middle does not repeat pixel for pixel.
bool CutNinePatch(cairo_surface_t* surface, ShadowCache::Raster& raster) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  int left = raster.left, top = raster.top;
  const bool middleColumn = left + raster.right < width;
  const bool middleRow = top + raster.bottom < height;
  if (!middleColumn && !middleRow) return false;
  // A card whose corners meet one way (a tall, narrow pill) still repeats the other way: its
  // middle column (row) is then one of its own, drawn where it is and never stretched.
  if (!middleColumn) {
    if (raster.right >= width) return false;
    left = width - raster.right - 1;
  }
  if (!middleRow) {
    if (raster.bottom >= height) return false;
    top = height - raster.bottom - 1;
  }
  if (!RepeatsInTheMiddle(surface, left, top, raster.right, raster.bottom)) return false;
  raster.left = left;
  raster.top = top;
  const int columns[] = {0, raster.left, width - raster.right, width};
  const int rows[] = {0, raster.top, height - raster.bottom, height};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      int pieceWidth = column == 1 ? 1 : columns[column + 1] - columns[column];
      int pieceHeight = row == 1 ? 1 : rows[row + 1] - rows[row];
      raster.pieces[size_t(row * 3 + column)] =
          Cut(surface, columns[column], rows[row], pieceWidth, pieceHeight);
    }
  }
  cairo_surface_destroy(surface);
  return true;
}

}  // namespace

void ShadowCache::Raster::Paint(cairo_t* cr, int x, int y, double alpha, PixelRect skip) const {
  if (whole) {
    PaintArea(cr, whole, x, y, {x, y, width, height}, alpha, skip, false);
    return;
  }
  const int columns[] = {0, left, width - right, width};
  const int rows[] = {0, top, height - bottom, height};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      PixelRect area{x + columns[column], y + rows[row], columns[column + 1] - columns[column],
                     rows[row + 1] - rows[row]};
      PaintArea(cr, pieces[size_t(row * 3 + column)], area.x, area.y, area, alpha, skip,
                row == 1 || column == 1);
    }
  }
}

ShadowCache& ShadowCache::Shared() {
  static ShadowCache cache;
  return cache;
}

ShadowCache::~ShadowCache() { Clear(); }

void ShadowCache::Clear() {
  for (auto& [key, raster] : entries_) Release(raster);
  entries_.clear();
}

ShadowCache::Raster ShadowCache::Get(int width, int height, float radius,
                                     const Theme::Shadow& shadow) {
  auto channel = [](float v) { return static_cast<uint32_t>(std::lround(v * 255)); };
  uint32_t color = channel(shadow.color.r) << 24 | channel(shadow.color.g) << 16 |
                   channel(shadow.color.b) << 8 | channel(shadow.color.a);
  const auto keyOf = [&](int w, int h) {
    return Key{w,
               h,
               static_cast<int>(std::lround(radius)),
               static_cast<int>(std::lround(shadow.offset.x)),
               static_cast<int>(std::lround(shadow.offset.y)),
               static_cast<int>(std::lround(shadow.blur)),
               color};
  };
  const Key key = keyOf(width, height);
  if (auto it = entries_.find(key); it != entries_.end()) return it->second;
  if (entries_.size() >= kMaxEntries) Clear();
  int pad = static_cast<int>(std::ceil(
                shadow.blur / 2 + std::max(std::abs(shadow.offset.x), std::abs(shadow.offset.y)))) +
            1;
  Raster raster;
  raster.pad = pad;
  raster.width = width + 2 * pad;
  raster.height = height + 2 * pad;
  // The curves end `radius` in from the (offset) card's sides; two pixels more for antialiasing.
  raster.left = static_cast<int>(std::ceil(pad + std::max(0.0f, shadow.offset.x) + radius)) + 2;
  raster.right = static_cast<int>(std::ceil(pad - std::min(0.0f, shadow.offset.x) + radius)) + 2;
  raster.top = static_cast<int>(std::ceil(pad + std::max(0.0f, shadow.offset.y) + radius)) + 2;
  raster.bottom = static_cast<int>(std::ceil(pad - std::min(0.0f, shadow.offset.y) + radius)) + 2;
  // A big card's corners and edges are those of a card just big enough to have a repeating
  // middle, so only that much is rastered, once for every card at least that big: a month of
  // journal text is a card thousands of pixels tall, and a screen's cards differ only in height.
  // Should that smaller raster not repeat, the whole one is made as before.
  const int proxyWidth = std::min(width, raster.left + raster.right + kProxyMiddle - 2 * pad);
  const int proxyHeight = std::min(height, raster.top + raster.bottom + kProxyMiddle - 2 * pad);
  if (proxyWidth < width || proxyHeight < height) {
    const auto sized = [&](Raster pieces) {
      pieces.width = raster.width;
      pieces.height = raster.height;
      return pieces;
    };
    const Key proxyKey = keyOf(proxyWidth, proxyHeight);
    if (auto it = entries_.find(proxyKey); it != entries_.end() && !it->second.whole)
      return sized(it->second);
    Raster proxied = raster;
    proxied.width = proxyWidth + 2 * pad;
    proxied.height = proxyHeight + 2 * pad;
    cairo_surface_t* proxy = RasterShadow(proxyWidth, proxyHeight, pad, radius, shadow);
    if (CutNinePatch(proxy, proxied)) return sized(entries_[proxyKey] = proxied);
    cairo_surface_destroy(proxy);
  }
  cairo_surface_t* surface = RasterShadow(width, height, pad, radius, shadow);
  if (!CutNinePatch(surface, raster)) raster.whole = surface;
  return entries_[key] = raster;
}

}  // namespace Engine
