#pragma once

#include <string_view>

#include "platform/engine/Color.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Theme.h"

namespace Engine {

class Painter;

// One short line of text for the charts' axis labels and legends, measured and drawn with the
// engine's pango context. Not a Label: a chart draws dozens of these itself each frame it paints.
class ChartText {
 public:
  enum class Anchor { Left, Center, Right };

  static Vec2 Measure(std::string_view text, Theme::TextStyle style);
  // Draws `text` with its top edge at `at.y` and its left, centre or right at `at.x`.
  static void Draw(Painter& painter, std::string_view text, Theme::TextStyle style, Color color, Vec2 at,
                   Anchor anchor);
};

}  // namespace Engine
