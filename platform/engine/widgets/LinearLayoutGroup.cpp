#include "platform/engine/widgets/LinearLayoutGroup.h"

#include <algorithm>

#include "platform/engine/Node.h"

namespace Engine {

namespace {

// Offset of an item of `size` in a space of `room` for an alignment (Stretch starts at 0).
float AlignedOffset(LayoutAlign align, float room, float size) {
  if (align == LayoutAlign::Center) return (room - size) / 2;
  if (align == LayoutAlign::End) return room - size;
  return 0;
}

}  // namespace

Vec2 LinearLayoutGroup::ArrangeChildren(const std::vector<Node*>& children, Rect inner) {
  bool vertical = axis_ == Axis::Vertical;
  auto main = [vertical](Vec2 v) { return vertical ? v.y : v.x; };
  auto cross = [vertical](Vec2 v) { return vertical ? v.x : v.y; };
  bool fitCross = vertical ? FitsWidth() : FitsHeight();
  bool fitMain = vertical ? FitsHeight() : FitsWidth();
  bool stretch = crossAlign_ == LayoutAlign::Stretch && !fitCross;

  std::vector<Vec2> sizes;
  float total = 0, widest = 0;
  for (Node* child : children) {
    // A vertical group gives stretched children their width before measuring, so wrapped text
    // and nested fitting groups take their real height.
    Vec2 size = MeasureChild(*child, vertical && stretch ? &inner.width : nullptr);
    if (stretch) (vertical ? size.x : size.y) = cross(inner.Size());
    sizes.push_back(size);
    total += main(size);
    widest = std::max(widest, cross(size));
  }
  if (!children.empty()) total += Spacing() * static_cast<float>(children.size() - 1);

  float room = fitCross ? widest : cross(inner.Size());
  float at = fitMain ? 0 : AlignedOffset(justify_, main(inner.Size()), total);
  for (size_t i = 0; i < children.size(); ++i) {
    Vec2 size = sizes[i];
    float across = AlignedOffset(crossAlign_, room, cross(size));
    Vec2 topLeft =
        vertical ? Vec2{inner.x + across, inner.y + at} : Vec2{inner.x + at, inner.y + across};
    Place(*children[i], {topLeft.x, topLeft.y, size.x, size.y});
    at += main(size) + Spacing();
  }
  return vertical ? Vec2{widest, total} : Vec2{total, widest};
}

}  // namespace Engine
