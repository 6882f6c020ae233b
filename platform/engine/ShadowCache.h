#pragma once

#include <array>
#include <map>
#include <tuple>

#include "platform/engine/Geometry.h"
#include "platform/engine/Theme.h"

typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo cairo_t;

namespace Engine {

// Card shadows rasterised once per pixel size and reused: tessellating the soft layers of every
// card on every frame was most of the cost of drawing a screen of cards. Entries are keyed by the
// card's size, radius and the shadow in whole pixels; the cache is emptied when it grows past a
// bound, which only a screen of constantly resizing cards reaches.
//
// A shadow is kept as a nine-patch: four corners, four one-pixel edge strips and one centre
// pixel, cut from the full raster only where its edges really repeat pixel for pixel, so drawing
// the pieces gives exactly the full raster's pixels while keeping a few kilobytes instead of the
// card's whole area. Small cards whose corners meet stay whole; cards big enough to repeat share
// the pieces of the smallest such card.
class ShadowCache {
 public:
  static constexpr size_t kMaxEntries = 96;
  // The middle columns (rows) a big card's shadow is rastered with before it is cut.
  static constexpr int kProxyMiddle = 8;

  struct Raster {
    int pad = 0;                // pixels the raster reaches beyond the card on the top and left
    int width = 0, height = 0;  // the whole raster's size in pixels
    // Either `whole` is set, or the nine pieces are (row by row, top-left first), with corner
    // sizes `left`, `top`, `right`, `bottom`; the middle row and column are one pixel each.
    cairo_surface_t* whole = nullptr;
    std::array<cairo_surface_t*, 9> pieces{};
    int left = 0, top = 0, right = 0, bottom = 0;

    // Paints the raster with its top-left at whole pixel (x, y) of `cr`'s device space (identity
    // matrix), at `alpha`, leaving out the pixels of `skip` (device pixels; empty skips none).
    void Paint(cairo_t* cr, int x, int y, double alpha, PixelRect skip) const;
  };

  static ShadowCache& Shared();
  ~ShadowCache();

  // The shadow of a `width` x `height` pixel card with corner `radius`, all in pixels. Its
  // pieces stay the cache's, valid until the next call.
  Raster Get(int width, int height, float radius, const Theme::Shadow& shadowInPixels);
  void Clear();
  size_t Size() const { return entries_.size(); }

 private:
  using Key = std::tuple<int, int, int, int, int, int, uint32_t>;
  std::map<Key, Raster> entries_;
};

}  // namespace Engine
