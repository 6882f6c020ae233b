#include "platform/engine/PngFile.h"

#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <unordered_set>

namespace Engine {

namespace {

// The PNG colour type from the IHDR chunk: 2 is RGB, 6 is RGB with alpha.
int PngColorType(const std::filesystem::path& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return -1;
  unsigned char header[26] = {};
  size_t got = std::fread(header, 1, sizeof header, file);
  std::fclose(file);
  if (got < sizeof header || std::memcmp(header + 1, "PNG", 3) != 0) return -1;
  return header[25];
}

}  // namespace

std::optional<PngFile> PngFile::Read(const std::filesystem::path& path) {
  int colorType = PngColorType(path);
  if (colorType < 0) return std::nullopt;
  cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return std::nullopt;
  }
  PngFile png;
  png.width = cairo_image_surface_get_width(surface);
  png.height = cairo_image_surface_get_height(surface);
  png.hasAlpha = colorType == 4 || colorType == 6;
  int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  bool opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
  png.pixels.resize(static_cast<size_t>(png.width) * png.height);
  for (int y = 0; y < png.height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < png.width; ++x)
      png.pixels[static_cast<size_t>(y) * png.width + x] = opaque ? row[x] | 0xFF000000u : row[x];
  }
  cairo_surface_destroy(surface);
  return png;
}

size_t PngFile::DistinctColors(size_t limit) const {
  std::unordered_set<uint32_t> seen;
  for (uint32_t pixel : pixels) {
    seen.insert(pixel);
    if (seen.size() >= limit) break;
  }
  return seen.size();
}

}  // namespace Engine
