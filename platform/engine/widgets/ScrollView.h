#pragma once

#include "core/reactivex/Observable.h"
#include "core/reactivex/Subject.h"
#include "platform/engine/Element.h"

namespace Engine {

// A window onto content larger than itself: dragged with a finger, it keeps gliding after the
// release (inertia) and stretches past the ends (elastic overscroll), springing back.
//
// The content is a child node of the view (the first child unless SetContent names one), usually
// anchored to the view's top edge with a vertical layout group that fits its height. The view
// moves the content's position and clips it. Positions:
//  - normalised: vertical 1 at the top and 0 at the bottom, horizontal 0 at the left and 1 at
//    the right; beyond 0..1 while overscrolled;
//  - the content's anchored position, y pointing up: scrolling a page down by 227 units gives
//    y = 227 (x is negative as content moves left).
// OnValueChanged emits the normalised position whenever it changes, once a frame at most.
class ScrollView : public Element {
 public:
  using Observable = Morvane::Reactivex::Observable<Vec2>;

  void SetContent(Node* content);
  Node* Content() const;
  void SetHorizontal(bool scrolls) { horizontal_ = scrolls; }
  void SetVertical(bool scrolls) { vertical_ = scrolls; }
  bool Horizontal() const { return horizontal_; }
  bool Vertical() const { return vertical_; }
  void SetInertia(bool inertia) { inertia_ = inertia; }
  // The share of its speed a gliding view keeps after one second.
  void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
  // About how long, in seconds, an overscrolled view takes to spring back.
  void SetElasticity(float seconds) { elasticity_ = seconds; }

  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float position);
  Vec2 ContentAnchoredPosition() const;
  void SetContentAnchoredPosition(Vec2 position);
  Vec2 Velocity() const { return velocity_; }
  bool IsDragging() const { return dragging_; }
  void StopMovement() { velocity_ = {0, 0}; }

  Observable OnValueChanged() const { return changed_.AsObservable(); }

  bool AcceptsDrag() const override { return true; }
  void OnPotentialDrag(const PointerEvent& event) override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  bool Reveal(const Node& descendant) override;
  // Scrolls by the wheel's delta within the ends (no overscroll); false at an end, so the view
  // around this one scrolls on.
  bool OnWheel(Vec2 delta) override;

 protected:
  void OnCreate() override;
  void Update(float deltaTime) override;

 private:
  Rect ContentBounds() const;
  Rect ViewBounds() const;
  // How far the content must move, after moving it by `delta`, to be back inside its bounds.
  Vec2 OffsetToBounds(Vec2 delta) const;
  void MoveContentTo(Vec2 position);
  void Settle(float deltaTime);
  void EmitIfChanged();
  void RefreshContentLayout();

  Node* content_ = nullptr;
  bool horizontal_ = false;
  bool vertical_ = true;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float elasticity_ = 0.1f;
  bool dragging_ = false;
  Vec2 pointerStart_;
  Vec2 contentStart_;
  Vec2 velocity_;
  Vec2 previousPosition_;
  Vec2 lastEmitted_{-1e9f, -1e9f};
  Morvane::Reactivex::Subject<Vec2> changed_;
};

}  // namespace Engine
