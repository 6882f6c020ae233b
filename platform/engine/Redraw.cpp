#include "platform/engine/Redraw.h"

#include <algorithm>

#include "platform/engine/Node.h"

namespace Engine {

namespace {

Rect CanvasBounds(const Node& node) {
  Affine toCanvas = node.LocalToCanvas();
  Rect local = node.LocalRect();
  Vec2 corners[] = {toCanvas.Apply(local.Min()), toCanvas.Apply({local.Right(), local.y}),
                    toCanvas.Apply({local.x, local.Bottom()}), toCanvas.Apply({local.Right(), local.Bottom()})};
  float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
  for (Vec2 c : corners) {
    minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace

Redraw::Confined::Confined(const Node& node) : outer_(confinedArea_), outerDepth_(confinedDepth_) {
  // Scopes nest: the innermost node's rectangle holds until that scope ends.
  confinedArea_ = CanvasBounds(node);
  ++confinedDepth_;
}

Redraw::Confined::~Confined() {
  confinedArea_ = outer_;
  confinedDepth_ = outerDepth_;
}

}  // namespace Engine
