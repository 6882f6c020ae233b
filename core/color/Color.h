#pragma once

namespace Morvane::Utils {

// A colour as red, green, blue and alpha in 0 to 1, the form the drawing code takes.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;
};

}  // namespace Morvane::Utils
