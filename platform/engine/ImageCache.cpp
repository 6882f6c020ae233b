/*
 * Turns a picture source into a cairo surface in two steps, each with its own store. Load parses a
 * file into pictures_ or notes it in failed_; Rasterise draws that picture at one pixel size, and
 * Raster puts the result at the front of rasters_, with index_ pointing into the list by key. Trim
 * drops rasters from the back once the byte budget is passed, while parsed pictures stay until
 * Reset or destruction. Preload fills pictures_ from a worker thread, marking its sources in
 * pending_ until the main thread takes them in.
 */
#include "platform/engine/ImageCache.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <filesystem>
#include <memory>
#include <thread>

#include "core/log/Log.h"
#include "core/reactivex/MainThread.h"
#include "platform/resources/Resources.h"

namespace Engine {

namespace {

std::optional<std::filesystem::path> Resolve(const std::string& source) {
  std::filesystem::path path(source);
  if (path.is_absolute()) return path;
  return Platform::Resources::PathOf(source);
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

ImageCache& ImageCache::Shared() {
  static ImageCache cache;
  return cache;
}

ImageCache::~ImageCache() {
  Clear();
  for (auto& [source, picture] : pictures_) {
    if (picture.svg) g_object_unref(picture.svg);
    if (picture.png) cairo_surface_destroy(picture.png);
  }
}

const ImageCache::Picture* ImageCache::Load(const std::string& source) {
  if (auto it = pictures_.find(source); it != pictures_.end()) return &it->second;
  // A pending source gives null without being marked as failed, so it can still appear once its
  // decoding ends.
  if (failed_.count(source) || pending_.count(source)) return nullptr;
  // Recording the failure makes later calls return null above, without touching the disk or
  // logging again until Reset.
  auto fail = [&](const std::string& why) -> const Picture* {
    failed_[source] = true;
    Platform::Log::Warning("engine: picture \"" + source + "\" " + why + "; drawing a placeholder");
    return nullptr;
  };
  auto path = Resolve(source);
  if (!path || !std::filesystem::is_regular_file(*path)) return fail("was not found");
  Picture picture;
  if (EndsWith(path->string(), ".svg")) {
    GError* error = nullptr;
    picture.svg = rsvg_handle_new_from_file(path->c_str(), &error);
    if (!picture.svg) {
      std::string message = error ? error->message : "unknown error";
      if (error) g_error_free(error);
      return fail("cannot be read (" + message + ")");
    }
    double width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(picture.svg, &width, &height) || width <= 0 ||
        height <= 0) {
      // An SVG without a usable pixel size counts as 100 x 100, which also keeps Rasterise from
      // dividing by zero.
      width = height = 100;
    }
    picture.size = {static_cast<float>(width), static_cast<float>(height)};
  } else {
    picture.png = cairo_image_surface_create_from_png(path->c_str());
    if (cairo_surface_status(picture.png) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(picture.png);
      return fail("cannot be read as PNG");
    }
    picture.size = {static_cast<float>(cairo_image_surface_get_width(picture.png)),
                    static_cast<float>(cairo_image_surface_get_height(picture.png))};
  }
  // The copy takes over the raw pointers, so from here the map entry owns them and the destructor
  // or Reset releases them.
  return &(pictures_[source] = picture);
}

Vec2 ImageCache::NaturalSize(const std::string& source) {
  const Picture* picture = Load(source);
  return picture ? picture->size : Vec2{};
}

cairo_surface_t* ImageCache::Raster(const std::string& source, PixelSize size,
                                    bool preserveAspect) {
  if (size.width <= 0 || size.height <= 0) return nullptr;
  // Size and fit are part of the key: a 64 x 32 fitted raster of "a.png" is "a.png@64x32f", the
  // stretched one ends in "s".
  std::string key = source + "@" + std::to_string(size.width) + "x" + std::to_string(size.height) +
                    (preserveAspect ? "f" : "s");
  if (auto it = index_.find(key); it != index_.end()) {
    // Moving a list node keeps its iterator valid, so index_ needs no update.
    rasters_.splice(rasters_.begin(), rasters_, it->second);
    return it->second->surface;
  }
  const Picture* picture = Load(source);
  if (!picture) return nullptr;
  cairo_surface_t* surface = Rasterise(*picture, size, preserveAspect);
  // ARGB32 takes four bytes a pixel, so a 1000 x 1000 raster counts 4,000,000 bytes; six of them
  // fit the budget and a seventh makes Trim drop the oldest.
  size_t bytes = static_cast<size_t>(cairo_image_surface_get_stride(surface)) * size.height;
  rasters_.push_front({key, surface, bytes});
  index_[key] = rasters_.begin();
  bytes_ += bytes;
  Trim();
  return surface;
}

cairo_surface_t* ImageCache::Rasterise(const Picture& picture, PixelSize size,
                                       bool preserveAspect) const {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height);
  cairo_t* cr = cairo_create(surface);
  double sx = size.width / double(picture.size.x), sy = size.height / double(picture.size.y);
  if (preserveAspect) {
    // The smaller factor fits both sides: a 100 x 50 picture in 200 x 200 pixels has factors 2 and
    // 4, is drawn at 2 and moves down by 50 to be centred.
    double s = std::min(sx, sy);
    cairo_translate(cr, (size.width - picture.size.x * s) / 2,
                    (size.height - picture.size.y * s) / 2);
    sx = sy = s;
  }
  cairo_scale(cr, sx, sy);
  if (picture.svg) {
    // The viewport is in the picture's own units because the context is already scaled; pixel
    // sizes here would scale it twice.
    RsvgRectangle viewport{0, 0, picture.size.x, picture.size.y};
    rsvg_handle_render_document(picture.svg, cr, &viewport, nullptr);
  } else {
    cairo_set_source_surface(cr, picture.png, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}

void ImageCache::Trim() {
  // The newest raster always stays, whatever its size.
  while (bytes_ > kBudgetBytes && rasters_.size() > 1) {
    Raster_& oldest = rasters_.back();
    bytes_ -= oldest.bytes;
    cairo_surface_destroy(oldest.surface);
    // The index entry must go before pop_back, which destroys the key it is found by.
    index_.erase(oldest.key);
    rasters_.pop_back();
  }
}

// Surfaces handed out earlier are no longer valid after this. Parsed pictures stay, so the next
// Raster draws again without reading the file.
void ImageCache::Clear() {
  for (Raster_& raster : rasters_) cairo_surface_destroy(raster.surface);
  rasters_.clear();
  index_.clear();
  bytes_ = 0;
}

void ImageCache::Preload(const std::vector<std::string>& sources, std::function<void()> done) {
  struct Job {
    std::string source;
    std::filesystem::path path;
  };
  std::vector<Job> jobs;
  for (const std::string& source : sources) {
    if (pictures_.count(source) || failed_.count(source) || pending_.count(source)) continue;
    auto path = Resolve(source);
    // SVG files are left for Load to parse at first use.
    if (!path || EndsWith(path->string(), ".svg")) continue;
    // Marking the source at once also skips a second mention of it in the same list.
    pending_.insert(source);
    jobs.push_back({source, *path});
  }
  // With nothing to decode, the callback runs before Preload returns.
  if (jobs.empty()) {
    if (done) done();
    return;
  }
  const int generation = generation_;
  std::thread([this, jobs = std::move(jobs), generation, done = std::move(done)] {
    std::vector<std::pair<std::string, cairo_surface_t*>> decoded;
    for (const Job& job : jobs)
      decoded.emplace_back(job.source, cairo_image_surface_create_from_png(job.path.c_str()));
    // The worker touches only its own list; the maps change in this posted callback on the main
    // thread, so they need no lock.
    Morvane::Reactivex::MainThread::Post([this, decoded, generation, done] {
      for (const auto& [source, surface] : decoded) {
        pending_.erase(source);
        if (generation != generation_ || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
          cairo_surface_destroy(surface);
          // A failure from before a Reset is not recorded, so the source can be tried afresh.
          if (generation == generation_) failed_[source] = true;
          continue;
        }
        Picture picture;
        picture.png = surface;
        picture.size = {static_cast<float>(cairo_image_surface_get_width(surface)),
                        static_cast<float>(cairo_image_surface_get_height(surface))};
        pictures_[source] = picture;
      }
      if (done) done();
    });
  }).detach();
}

void ImageCache::Reset() {
  // Results still on their way carry the old number, so their callback destroys them instead of
  // storing them.
  ++generation_;
  pending_.clear();
  Clear();
  for (auto& [source, picture] : pictures_) {
    if (picture.svg) g_object_unref(picture.svg);
    if (picture.png) cairo_surface_destroy(picture.png);
  }
  pictures_.clear();
  failed_.clear();
}

}  // namespace Engine
