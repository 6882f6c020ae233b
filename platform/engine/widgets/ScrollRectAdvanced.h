#pragma once

#include <optional>

#include "platform/engine/widgets/ScrollView.h"

namespace Engine {

// A scroll view that hands drags along an axis it does not scroll to the drag takers above it,
// so a vertical list inside a horizontal pager lets a sideways swipe move the pager while an
// up-and-down swipe scrolls the list.
//
// The direction is judged from the first movement of the drag (more sideways than up-and-down,
// or the other way); the whole drag, up to its end, then goes either to this view or to every
// drag taker on every ancestor, from the parent up to the root.
class ScrollRectAdvanced : public ScrollView {
 public:
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  bool IsRouting() const { return routing_; }

 private:
  template <typename Call>
  void ForEachAncestorTaker(const PointerEvent& event, Call call);
  bool ShouldRoute(Vec2 movement) const;

  std::optional<PointerEvent> pendingBegin_;
  bool routing_ = false;
};

}  // namespace Engine
