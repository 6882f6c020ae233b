#pragma once

#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

namespace Engine {

// Tells the layout group above how big this node wants to be. Without it, a group uses the node's
// own size. `fitText` sizes the node to the Label on it (wrapping at the width the group gives).
class LayoutElement : public Component {
 public:
  std::optional<float> preferredWidth;
  std::optional<float> preferredHeight;
  bool fitText = false;
  // Left out of the layout altogether (a badge placed by hand over its siblings).
  bool ignoreLayout = false;

  // Applies the preferences to `size`, the node's size at the width it is given.
  Vec2 Preferred(Vec2 size, const float* width) const;

 private:
  // Groups lay out every frame; measuring text with pango each time would cost more than the
  // rest of the frame, so the last measure is kept for the same text, size, width and text scale.
  struct Measured {
    std::string text;
    float fontSize = 0;
    float width = -1;
    unsigned generation = 0;
    Vec2 size;
  };
  mutable Measured measured_;
};

}  // namespace Engine
