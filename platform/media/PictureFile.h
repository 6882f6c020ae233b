#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Platform {

// What a picture file holds, read from its first bytes and headers without decoding it, so a
// 200-megapixel photo is turned away before a single pixel is unpacked.
struct PictureCheck {
  enum class Problem { None, NotAPicture, TooLarge, Damaged };
  Problem problem = Problem::NotAPicture;
  // "png", "jpeg" or "svg" when the bytes are one of them.
  std::string format;
  int width = 0;
  int height = 0;
};

// Pictures a person brings in: PNG and JPEG through gdk-pixbuf, SVG through librsvg. The
// contents decide what a file is, never its name.
class PictureFile {
 public:
  static constexpr int64_t kMaxPixels = 100'000'000;

  static PictureCheck Inspect(const std::filesystem::path& path);
  // Decodes the picture scaled to fit `maxSide` on its longer side (never larger than it is)
  // and writes it as PNG to `target`; false when it could not be decoded or written. Safe to
  // call from a worker thread.
  static bool WriteScaledPng(const std::filesystem::path& source,
                             const std::filesystem::path& target, int maxSide);
  // A `side` x `side` PNG of the picture's middle, scaled so it fills the square (a tile).
  static bool WriteSquarePng(const std::filesystem::path& source,
                             const std::filesystem::path& target, int side);
};

}  // namespace Platform
