/*
 * Recognises a picture by its content and writes reduced PNG copies of it. Inspect is the gate:
 * both writing methods call it first and stop on any problem, so an oversized PNG or JPEG is
 * refused before it is decoded. SVG is drawn by librsvg onto a cairo surface, while PNG and JPEG
 * are loaded, turned upright and saved by gdk-pixbuf. Nothing is kept between calls, and the
 * library objects are released by hand, so an added early return must release them too.
 */
#include "platform/media/PictureFile.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <vector>

namespace Platform {
namespace {

// A negative offset counts back from the end and is clamped to the start: a 40-byte file read at
// -64 gives 40 - 64 = -24, so reading begins at 0. The result shrinks to what was really read, and
// is empty when the file cannot be opened.
std::vector<unsigned char> ReadBytes(const std::filesystem::path& path, std::streamoff offset,
                                     size_t count) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes(count);
  if (offset < 0) {
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(std::max<std::streamoff>(0, size + offset));
  } else {
    in.seekg(offset);
  }
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
  return bytes;
}

bool StartsWith(const std::vector<unsigned char>& bytes,
                std::initializer_list<unsigned char> magic) {
  if (bytes.size() < magic.size()) return false;
  return std::equal(magic.begin(), magic.end(), bytes.begin());
}

// Searches the whole head, because an XML declaration or comments may stand before the root
// element.
bool LooksLikeSvg(const std::vector<unsigned char>& head) {
  const std::string text(head.begin(), head.end());
  return text.find("<svg") != std::string::npos;
}

// A JPEG ends with its end-of-image marker (some cameras pad a few bytes after it); a PNG with
// its IEND chunk. A file cut short in copying or downloading has neither.
bool IsComplete(const std::filesystem::path& path, const std::string& format) {
  const std::vector<unsigned char> tail = ReadBytes(path, -64, 64);
  if (format == "jpeg") {
    // Written as i + 1 < size so that an empty tail skips the loop; size() - 1 would wrap around
    // to a huge number.
    for (size_t i = 0; i + 1 < tail.size(); ++i) {
      if (tail[i] == 0xFF && tail[i + 1] == 0xD9) return true;
    }
    return false;
  }
  if (format == "png") {
    static constexpr std::array<unsigned char, 4> kEnd = {'I', 'E', 'N', 'D'};
    return std::search(tail.begin(), tail.end(), kEnd.begin(), kEnd.end()) != tail.end();
  }
  return true;
}

bool WriteSvg(const std::filesystem::path& source, const std::filesystem::path& target,
              int maxSide) {
  GError* error = nullptr;
  RsvgHandle* svg = rsvg_handle_new_from_file(source.c_str(), &error);
  if (!svg) {
    if (error) g_error_free(error);
    return false;
  }
  double width = 0, height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(svg, &width, &height) || width <= 0 ||
      height <= 0) {
    // A drawing that declares no usable pixel size gets a square canvas of maxSide.
    width = height = maxSide;
  }
  // Fits the longer side and never enlarges: 2000 x 1000 with maxSide 500 gives 0.25, so 500 x
  // 250. The floor of 1 below keeps a very thin drawing from rounding to a side of zero.
  const double scale = std::min(1.0, maxSide / std::max(width, height));
  const int w = std::max(1, static_cast<int>(std::lround(width * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(height * scale)));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  RsvgRectangle viewport{0, 0, static_cast<double>(w), static_cast<double>(h)};
  const bool drawn = rsvg_handle_render_document(svg, cr, &viewport, nullptr);
  // The context holds its own reference to the surface, so the surface outlives it and can still
  // be written.
  cairo_destroy(cr);
  const bool written =
      drawn && cairo_surface_write_to_png(surface, target.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  g_object_unref(svg);
  return written;
}

}  // namespace

// The result starts as NotAPicture, so unknown or unreadable content returns it unchanged. Format
// and size stay filled in when a later check fails.
PictureCheck PictureFile::Inspect(const std::filesystem::path& path) {
  PictureCheck check;
  const std::vector<unsigned char> head = ReadBytes(path, 0, 4096);
  if (StartsWith(head, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'})) {
    check.format = "png";
  } else if (StartsWith(head, {0xFF, 0xD8, 0xFF})) {
    check.format = "jpeg";
  } else if (LooksLikeSvg(head)) {
    check.format = "svg";
  } else {
    return check;
  }
  if (check.format == "svg") {
    GError* error = nullptr;
    RsvgHandle* svg = rsvg_handle_new_from_file(path.c_str(), &error);
    if (!svg) {
      if (error) g_error_free(error);
      check.problem = PictureCheck::Problem::Damaged;
      return check;
    }
    double width = 0, height = 0;
    // A size of 0 is no problem here, since WriteSvg picks its own canvas. The pixel limit is not
    // applied either, because an SVG is drawn directly at its target size.
    rsvg_handle_get_intrinsic_size_in_pixels(svg, &width, &height);
    g_object_unref(svg);
    check.width = static_cast<int>(width);
    check.height = static_cast<int>(height);
    check.problem = PictureCheck::Problem::None;
    return check;
  }
  gint width = 0, height = 0;
  if (!gdk_pixbuf_get_file_info(path.c_str(), &width, &height) || width <= 0 || height <= 0) {
    check.problem = PictureCheck::Problem::Damaged;
    return check;
  }
  check.width = width;
  check.height = height;
  // Multiplied in 64 bits: 50,000 x 50,000 is 2.5 billion, more than an int holds. Exactly
  // kMaxPixels still passes.
  if (static_cast<int64_t>(width) * height > kMaxPixels) {
    check.problem = PictureCheck::Problem::TooLarge;
    return check;
  }
  // Comes last because a file cut short can still have a perfect header.
  check.problem =
      IsComplete(path, check.format) ? PictureCheck::Problem::None : PictureCheck::Problem::Damaged;
  return check;
}

bool PictureFile::WriteScaledPng(const std::filesystem::path& source,
                                 const std::filesystem::path& target, int maxSide) {
  const PictureCheck check = Inspect(source);
  if (check.problem != PictureCheck::Problem::None) return false;
  if (check.format == "svg") return WriteSvg(source, target, maxSide);
  const int side = std::max(check.width, check.height);
  // Multiplying before dividing keeps the integer result useful: 4000 x 3000 with maxSide 1000
  // gives 3000 * 1000 / 4000 = 750 for the height, where 1000 / 4000 would already be 0.
  const int width = side > maxSide ? check.width * maxSide / side : check.width;
  const int height = side > maxSide ? check.height * maxSide / side : check.height;
  GError* error = nullptr;
  GdkPixbuf* scaled = gdk_pixbuf_new_from_file_at_scale(source.c_str(), std::max(1, width),
                                                        std::max(1, height), TRUE, &error);
  if (!scaled) {
    if (error) g_error_free(error);
    return false;
  }
  // Photos carry their orientation apart from their pixels; the copy is stored upright.
  GdkPixbuf* upright = gdk_pixbuf_apply_embedded_orientation(scaled);
  // The call above returns a reference of its own even when no turn is needed, so this one is
  // released either way.
  g_object_unref(scaled);
  const bool saved = upright && gdk_pixbuf_save(upright, target.c_str(), "png", &error, nullptr);
  if (error) g_error_free(error);
  if (upright) g_object_unref(upright);
  return saved;
}

bool PictureFile::WriteSquarePng(const std::filesystem::path& source,
                                 const std::filesystem::path& target, int side) {
  const PictureCheck check = Inspect(source);
  if (check.problem != PictureCheck::Problem::None) return false;
  if (check.format == "svg" || check.width <= 0 || check.height <= 0)
    return WriteScaledPng(source, target, side);
  // Scales by the shorter side so that the longer one overhangs and can be cut: 1200 x 800 with
  // side 200 gives 0.25, so 300 x 200. The factor stops at 1, so a 100 x 80 picture is not
  // enlarged and ends as 80 x 80.
  const double scale =
      std::min(1.0, static_cast<double>(side) / std::min(check.width, check.height));
  const int width = std::max(1, static_cast<int>(std::lround(check.width * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(check.height * scale)));
  GError* error = nullptr;
  GdkPixbuf* scaled =
      gdk_pixbuf_new_from_file_at_scale(source.c_str(), width, height, FALSE, &error);
  if (!scaled) {
    if (error) g_error_free(error);
    return false;
  }
  GdkPixbuf* upright = gdk_pixbuf_apply_embedded_orientation(scaled);
  g_object_unref(scaled);
  if (!upright) return false;
  // Measured again after turning, since a quarter turn swaps width and height.
  const int w = gdk_pixbuf_get_width(upright);
  const int h = gdk_pixbuf_get_height(upright);
  const int square = std::min(w, h);
  // Takes the centre, for 300 x 200 the square starting at x = 50. It shares the pixels of upright
  // instead of copying them.
  GdkPixbuf* middle =
      gdk_pixbuf_new_subpixbuf(upright, (w - square) / 2, (h - square) / 2, square, square);
  const bool saved = middle && gdk_pixbuf_save(middle, target.c_str(), "png", &error, nullptr);
  if (error) g_error_free(error);
  if (middle) g_object_unref(middle);
  g_object_unref(upright);
  return saved;
}

}  // namespace Platform
