#pragma once

#include <map>
#include <tuple>

#include "platform/engine/Theme.h"

typedef struct _cairo_surface cairo_surface_t;

namespace Engine {

// Card shadows rasterised once per pixel size and reused: tessellating the soft layers of every
// card on every frame was most of the cost of drawing a screen of cards. Entries are keyed by the
// card's size, radius and the shadow in whole pixels; the cache is emptied when it grows past a
// bound, which only a screen of constantly resizing cards reaches.
class ShadowCache {
 public:
  static constexpr size_t kMaxEntries = 96;

  struct Raster {
    cairo_surface_t* surface;
    int pad;  // pixels the raster reaches beyond the card on the top and left
  };

  static ShadowCache& Shared();
  ~ShadowCache();

  // The shadow of a `width` x `height` pixel card with corner `radius`, all in pixels.
  Raster Get(int width, int height, float radius, const Theme::Shadow& shadowInPixels);
  void Clear();

 private:
  using Key = std::tuple<int, int, int, int, int, int, uint32_t>;
  std::map<Key, Raster> entries_;
};

}  // namespace Engine
