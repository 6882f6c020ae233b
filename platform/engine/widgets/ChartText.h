#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Color.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Theme.h"

typedef struct _PangoLayout PangoLayout;

namespace Engine {

class Painter;

// The short one-line texts of a chart (axis labels, legend lines), laid out by pango once and
// kept, since a chart paints dozens of them on every frame it is drawn. Each chart owns one.
class ChartText {
 public:
  enum class Anchor { Left, Center, Right };

  Vec2 Measure(std::string_view text, Theme::TextStyle style) const;
  // Draws `text` with its top edge at `at.y` and its left, centre or right at `at.x`.
  void Draw(Painter& painter, std::string_view text, Theme::TextStyle style, Color color, Vec2 at,
            Anchor anchor) const;
  // Forgets the kept layouts (when the chart's texts were replaced).
  void Clear() const { layouts_.clear(); }

 private:
  struct LayoutDeleter {
    void operator()(PangoLayout* layout) const;
  };
  PangoLayout* Layout(std::string_view text, Theme::TextStyle style) const;

  mutable std::map<std::string, std::unique_ptr<PangoLayout, LayoutDeleter>, std::less<>> layouts_;
};

}  // namespace Engine
