#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/engine/Color.h"

namespace Engine {

// A decoded PNG for checking captures: its size, whether the file carries alpha, and its pixels.
struct PngFile {
  int width = 0;
  int height = 0;
  bool hasAlpha = false;
  std::vector<uint32_t> pixels;  // 0xAARRGGBB, row by row

  // No value when the file is missing or not a PNG.
  static std::optional<PngFile> Read(const std::filesystem::path& path);
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // The pixel without alpha, as 0xRRGGBB.
  uint32_t Rgb(int x, int y) const { return At(x, y) & 0xFFFFFF; }
  // How many different colours the image holds (up to `limit`), to tell a blank image.
  size_t DistinctColors(size_t limit = 1000) const;
};

}  // namespace Engine
