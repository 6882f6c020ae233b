#pragma once

#include <functional>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Geometry.h"

typedef struct _cairo_surface cairo_surface_t;
typedef struct _RsvgHandle RsvgHandle;

namespace Engine {

// Pictures by source, parsed once and rasterised once per drawn pixel size. SVG through librsvg,
// PNG through cairo. A source is a resource path ("pictures/home.svg") or an absolute file path.
//
// Rasters are kept up to a byte budget, least recently used first out, so a picture that grows
// in an animation cannot fill memory with one raster per frame. A source that is missing or
// unreadable is logged once and reported as null from then on.
class ImageCache {
 public:
  static constexpr size_t kBudgetBytes = 24u << 20;

  static ImageCache& Shared();
  ~ImageCache();

  // The picture drawn into a `width` x `height` pixel image (stretched or, with
  // `preserveAspect`, fitted and centred). The cache owns the surface; it stays valid until the
  // next Raster() call. Null for a missing or unreadable source.
  cairo_surface_t* Raster(const std::string& source, PixelSize size, bool preserveAspect);
  // The picture's own size in its units; zero for a missing source.
  Vec2 NaturalSize(const std::string& source);
  void Clear();
  // Decodes the PNG files among `sources` on a worker thread and adds them to the cache at the
  // start of a later frame, so a screen of many photos never decodes one in its frame; until
  // then they draw as nothing (not as missing). `done` runs on the main thread once every one
  // is in. Sources already loaded, failed or pending are left as they are.
  void Preload(const std::vector<std::string>& sources, std::function<void()> done);
  bool IsPending(const std::string& source) const { return pending_.count(source) > 0; }
  // Forgets the pictures and the sources that failed too, as at start; for tests, so a missing
  // picture is logged again in the next one.
  void Reset();
  size_t RasterBytes() const { return bytes_; }

 private:
  struct Picture {
    RsvgHandle* svg = nullptr;
    cairo_surface_t* png = nullptr;
    Vec2 size;
  };
  struct Raster_ {
    std::string key;
    cairo_surface_t* surface;
    size_t bytes;
  };

  const Picture* Load(const std::string& source);
  cairo_surface_t* Rasterise(const Picture& picture, PixelSize size, bool preserveAspect) const;
  void Trim();

  std::map<std::string, Picture> pictures_;
  std::map<std::string, bool> failed_;
  std::set<std::string> pending_;
  // Grows at every Reset, so pictures decoded for an earlier generation are dropped.
  int generation_ = 0;
  std::list<Raster_> rasters_;  // most recently used first
  std::map<std::string, std::list<Raster_>::iterator> index_;
  size_t bytes_ = 0;
};

}  // namespace Engine
