#include "platform/engine/ShadowCache.h"

#include <cairo.h>

#include <cmath>

#include "platform/engine/Painter.h"

namespace Engine {

ShadowCache& ShadowCache::Shared() {
  static ShadowCache cache;
  return cache;
}

ShadowCache::~ShadowCache() { Clear(); }

void ShadowCache::Clear() {
  for (auto& [key, raster] : entries_) cairo_surface_destroy(raster.surface);
  entries_.clear();
}

ShadowCache::Raster ShadowCache::Get(int width, int height, float radius, const Theme::Shadow& shadow) {
  auto channel = [](float v) { return static_cast<uint32_t>(std::lround(v * 255)); };
  uint32_t color = channel(shadow.color.r) << 24 | channel(shadow.color.g) << 16 | channel(shadow.color.b) << 8 |
                   channel(shadow.color.a);
  Key key{width, height, static_cast<int>(std::lround(radius)), static_cast<int>(std::lround(shadow.offset.x)),
          static_cast<int>(std::lround(shadow.offset.y)), static_cast<int>(std::lround(shadow.blur)), color};
  if (auto it = entries_.find(key); it != entries_.end()) return it->second;
  if (entries_.size() >= kMaxEntries) Clear();
  int pad = static_cast<int>(std::ceil(shadow.blur / 2 + std::max(std::abs(shadow.offset.x), std::abs(shadow.offset.y)))) + 1;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width + 2 * pad, height + 2 * pad);
  cairo_t* cr = cairo_create(surface);
  Painter painter(cr);
  painter.DrawShadowLayers({static_cast<float>(pad), static_cast<float>(pad), static_cast<float>(width),
                            static_cast<float>(height)},
                           radius, shadow);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return entries_[key] = {surface, pad};
}

}  // namespace Engine
