/*
 * Decides once per drag whether it scrolls this view or goes to the elements above it. The begin
 * event is held in `pendingBegin_` until the first drag step shows a direction, then replayed to
 * whichever side was chosen, so that side sees a complete begin, drag and end.
 */
#include "platform/engine/widgets/ScrollRectAdvanced.h"

#include <cmath>

#include "platform/engine/Node.h"

namespace Engine {

template <typename Call>
void ScrollRectAdvanced::ForEachAncestorTaker(const PointerEvent& event, Call call) {
  for (Node* node = GetNode().Parent(); node; node = node->Parent()) {
    for (Element* element : node->Elements()) {
      if (!element->AcceptsDrag()) continue;
      PointerEvent local = event;
      // Each ancestor has its own local space, so the point is converted afresh for each node.
      local.local = node->CanvasToLocal(event.position);
      call(*element, local);
    }
  }
}

bool ScrollRectAdvanced::ShouldRoute(Vec2 movement) const {
  float dx = std::abs(movement.x), dy = std::abs(movement.y);
  // An exact diagonal is not routed. In a vertical list a first step of (12, 5) is routed, one of
  // (5, 12) scrolls the list.
  return (!Horizontal() && dx > dy) || (!Vertical() && dx < dy);
}

// The begin arrives before the movement that caused it, so the choice waits for the first step.
void ScrollRectAdvanced::OnDragBegin(const PointerEvent& event) {
  pendingBegin_ = event;
  routing_ = false;
}

void ScrollRectAdvanced::OnDrag(const PointerEvent& event) {
  if (pendingBegin_) {
    PointerEvent begin = *pendingBegin_;
    pendingBegin_.reset();
    routing_ = ShouldRoute(event.position - event.pressPosition);
    if (routing_)
      ForEachAncestorTaker(begin, [](Element& e, const PointerEvent& ev) { e.OnDragBegin(ev); });
    else
      ScrollView::OnDragBegin(begin);
  }
  if (routing_)
    ForEachAncestorTaker(event, [](Element& e, const PointerEvent& ev) { e.OnDrag(ev); });
  else
    ScrollView::OnDrag(event);
}

void ScrollRectAdvanced::OnDragEnd(const PointerEvent& event) {
  // A begin still pending means no step came and nobody was told of the drag, so nobody is told of
  // its end.
  bool began = !pendingBegin_;
  pendingBegin_.reset();
  if (routing_)
    ForEachAncestorTaker(event, [](Element& e, const PointerEvent& ev) { e.OnDragEnd(ev); });
  else if (began)
    ScrollView::OnDragEnd(event);
  routing_ = false;
}

}  // namespace Engine
