#include "platform/engine/Redraw.h"

#include "platform/engine/Node.h"

namespace Engine {

Redraw::Confined::Confined(const Node& node) : outer_(confinedArea_), outerDepth_(confinedDepth_) {
  // Scopes nest: the innermost node's rectangle holds until that scope ends.
  confinedArea_ = node.CanvasBounds();
  ++confinedDepth_;
}

Redraw::Confined::~Confined() {
  confinedArea_ = outer_;
  confinedDepth_ = outerDepth_;
}

}  // namespace Engine
