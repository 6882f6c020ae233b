#pragma once

#include <cstdint>

#include "core/color/Color.h"

namespace Engine {

using Color = Morvane::Utils::Color;

// A colour from 0xRRGGBB, the way the design writes them.
constexpr Color Hex(uint32_t rgb, float alpha = 1) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
          alpha};
}

constexpr Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

}  // namespace Engine
