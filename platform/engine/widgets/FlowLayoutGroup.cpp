/*
 * Breaks children into lines in a single pass and reports the space they took. ArrangeChildren
 * measures each child and collects it with its size until the next one would not fit, then hands
 * the line to PlaceLine. Placing has to wait for the end of the line, because alignment needs its
 * full width and vertical centring its tallest child.
 */
#include "platform/engine/widgets/FlowLayoutGroup.h"

#include <algorithm>

#include "platform/engine/Node.h"

namespace Engine {

Vec2 FlowLayoutGroup::ArrangeChildren(const std::vector<Node*>& children, Rect inner) {
  std::vector<Node*> line;
  std::vector<Vec2> sizes;
  float y = 0, lineWidth = 0, lineHeight = 0, widest = 0;
  auto finishLine = [&] {
    if (line.empty()) return;
    PlaceLine(line, sizes, inner, y, lineHeight, lineWidth);
    widest = std::max(widest, lineWidth);
    y += lineHeight + lineSpacing_;
    line.clear();
    sizes.clear();
    lineWidth = lineHeight = 0;
  };
  for (Node* child : children) {
    // A chip wider than the whole group keeps a line of its own rather than vanishing.
    Vec2 size = MeasureChild(*child, nullptr);
    // With an inner width of 100, spacing 10 and chips 40, 40 and 30 wide, this gives 40, 90, then
    // 130, so the third chip starts a new line at 30.
    float widthWith = line.empty() ? size.x : lineWidth + Spacing() + size.x;
    if (!line.empty() && widthWith > inner.width) {
      finishLine();
      widthWith = size.x;
    }
    line.push_back(child);
    sizes.push_back(size);
    lineWidth = widthWith;
    lineHeight = std::max(lineHeight, size.y);
  }
  finishLine();
  float height = children.empty() ? 0 : y - lineSpacing_;
  return {widest, height};
}

void FlowLayoutGroup::PlaceLine(const std::vector<Node*>& line, const std::vector<Vec2>& sizes,
                                Rect inner, float y, float lineHeight, float lineWidth) {
  float x = 0;
  if (lineAlign_ == LayoutAlign::Center) x = (inner.width - lineWidth) / 2;
  if (lineAlign_ == LayoutAlign::End) x = inner.width - lineWidth;
  for (size_t i = 0; i < line.size(); ++i) {
    Vec2 size = sizes[i];
    float top = y + (lineHeight - size.y) / 2;
    Place(*line[i], {inner.x + x, inner.y + top, size.x, size.y});
    x += size.x + Spacing();
  }
}

}  // namespace Engine
