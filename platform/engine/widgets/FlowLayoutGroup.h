#pragma once

#include "platform/engine/widgets/LayoutGroup.h"

namespace Engine {

// Children left to right, wrapping to a new line when the next one would pass the right edge:
// the chip groups of the check-in, welcome and statistics screens. `Spacing()` is the gap between
// chips on a line, SetLineSpacing the gap between lines; each line can be centred. Usually fits
// its height, so the page below moves down as chips are added.
class FlowLayoutGroup : public LayoutGroup {
 public:
  void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
  // Start or Center (End puts each line against the right edge).
  void SetLineAlignment(LayoutAlign alignment) { lineAlign_ = alignment; }

 protected:
  Vec2 ArrangeChildren(const std::vector<Node*>& children, Rect inner) override;

 private:
  void PlaceLine(const std::vector<Node*>& line, const std::vector<Vec2>& sizes, Rect inner,
                 float y, float lineHeight, float lineWidth);

  float lineSpacing_ = 0;
  LayoutAlign lineAlign_ = LayoutAlign::Start;
};

}  // namespace Engine
