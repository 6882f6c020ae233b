/*
 * Supplies the default hit test on the node's rectangle and forwards redraw requests to Redraw.
 */
#include "platform/engine/Element.h"

#include "platform/engine/Node.h"
#include "platform/engine/Redraw.h"

namespace Engine {

bool Element::HitTest(Vec2 local) const { return GetNode().LocalRect().Contains(local); }

void Element::Invalidate() { Redraw::Request(); }

}  // namespace Engine
