/*
 * Moves one content node inside a clipped view. Drags, wheel steps, reveals and direct positioning
 * all end in MoveContentTo, and OffsetToBounds tells each of them that needs it how far a position
 * lies outside the ends. During a drag, Update measures the content's speed into `velocity_`;
 * afterwards Settle uses it to coast or to spring back. Update then publishes the normalized
 * position if it changed. The content's layout is refreshed before it is measured, since its size
 * sets the ends.
 */
#include "platform/engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Node.h"
#include "platform/engine/widgets/LayoutGroup.h"
#include "platform/engine/widgets/ScrollMath.h"

namespace Engine {

namespace {

// All four corners are needed: under a rotation any of them can be the outermost.
Rect Bounds(const Affine& transform, Rect rect) {
  Vec2 a = transform.Apply(rect.Min()), b = transform.Apply({rect.Right(), rect.Bottom()});
  Vec2 c = transform.Apply({rect.Right(), rect.y}), d = transform.Apply({rect.x, rect.Bottom()});
  float minX = std::min({a.x, b.x, c.x, d.x}), maxX = std::max({a.x, b.x, c.x, d.x});
  float minY = std::min({a.y, b.y, c.y, d.y}), maxY = std::max({a.y, b.y, c.y, d.y});
  return {minX, minY, maxX - minX, maxY - minY};
}

// Overscroll of a span [low, low + size] against the view's [viewLow, viewHigh]; content shorter
// than the view rests at the start.
float SpanOffset(float low, float size, float viewLow, float viewHigh) {
  float high = low + std::max(size, viewHigh - viewLow);
  if (low > viewLow) return viewLow - low;
  if (high < viewHigh) return viewHigh - high;
  return 0;
}

}  // namespace

void ScrollView::SetContent(Node* content) { content_ = content; }

Node* ScrollView::Content() const {
  // The named content counts only while it is still one of the view's children, so a content
  // node destroyed by the screen is never touched again.
  const auto& children = GetNode().Children();
  for (const auto& child : children) {
    if (child.get() == content_ && !child->IsDestroyed()) return content_;
  }
  // Without a usable named content, the first living child stands in.
  for (const auto& child : children) {
    if (!child->IsDestroyed()) return child.get();
  }
  return nullptr;
}

void ScrollView::OnCreate() {
  GetNode().SetClipChildren(true);
  // The layout comes before the two recorded values, so the first Update compares against laid-out
  // content.
  RefreshContentLayout();
  if (Node* content = Content()) previousPosition_ = content->Position();
  lastEmitted_ = NormalizedPosition();
}

void ScrollView::RefreshContentLayout() {
  Node* content = Content();
  if (!content) return;
  if (auto* group = content->GetComponent<LayoutGroup>()) group->Refresh();
}

Rect ScrollView::ContentBounds() const {
  Node* content = Content();
  // Content equal to the view yields no overscroll, so callers need no special case.
  if (!content) return ViewBounds();
  return Bounds(content->LocalToParent(), content->LocalRect());
}

Rect ScrollView::ViewBounds() const { return GetNode().LocalRect(); }

Vec2 ScrollView::OffsetToBounds(Vec2 delta) const {
  Rect content = ContentBounds(), view = ViewBounds();
  Vec2 offset;
  if (horizontal_) offset.x = SpanOffset(content.x + delta.x, content.width, view.x, view.Right());
  if (vertical_) offset.y = SpanOffset(content.y + delta.y, content.height, view.y, view.Bottom());
  return offset;
}

// x runs from 0 at the left to 1 at the right, y from 1 at the top to 0 at the bottom. Content
// 3000 high in a view of 1000, scrolled down by 500, gives y = 1 - 500 / 2000 = 0.75. Content that
// fits has no range to divide by and reports one end or the other.
Vec2 ScrollView::NormalizedPosition() const {
  Rect content = ContentBounds(), view = ViewBounds();
  auto along = [](float scrolled, float scrollable) {
    if (scrollable <= 0) return scrolled > 0 ? 1.0f : 0.0f;
    return scrolled / scrollable;
  };
  float x = along(view.x - content.x, content.width - view.width);
  float y = 1 - along(view.y - content.y, content.height - view.height);
  return {x, y};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  Node* content = Content();
  if (!content) return;
  RefreshContentLayout();
  Rect bounds = ContentBounds(), view = ViewBounds();
  Vec2 at = content->Position();
  // Shifts by the difference between the wanted and the present edge of the bounds, so the
  // content's pivot and scale don't matter. An axis that does not scroll keeps its place.
  if (horizontal_)
    at.x += (view.x - position.x * std::max(0.0f, bounds.width - view.width)) - bounds.x;
  if (vertical_)
    at.y += (view.y - (1 - position.y) * std::max(0.0f, bounds.height - view.height)) - bounds.y;
  StopMovement();
  MoveContentTo(at);
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
  SetNormalizedPosition({NormalizedPosition().x, position});
}

void ScrollView::SetHorizontalNormalizedPosition(float position) {
  SetNormalizedPosition({position, NormalizedPosition().y});
}

Vec2 ScrollView::ContentAnchoredPosition() const {
  Node* content = Content();
  if (!content) return {0, 0};
  // y is negated so that it grows as the list scrolls down, which moves the content up.
  // SetContentAnchoredPosition turns it back.
  return {content->Position().x, -content->Position().y};
}

void ScrollView::SetContentAnchoredPosition(Vec2 position) {
  StopMovement();
  MoveContentTo({position.x, -position.y});
}

void ScrollView::MoveContentTo(Vec2 position) {
  Node* content = Content();
  if (!content) return;
  content->SetPosition(position);
  Invalidate();
}

void ScrollView::OnPotentialDrag(const PointerEvent&) { StopMovement(); }

void ScrollView::OnDragBegin(const PointerEvent& event) {
  Node* content = Content();
  if (!content) return;
  RefreshContentLayout();
  dragging_ = true;
  StopMovement();
  // Both starting points are kept for the whole drag: each step works from them rather than from
  // the previous step, so the damping past an end never accumulates.
  pointerStart_ = event.local;
  contentStart_ = content->Position();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  Node* content = Content();
  if (!dragging_ || !content) return;
  Vec2 pointer = GetNode().CanvasToLocal(event.position);
  Vec2 delta = pointer - pointerStart_;
  if (!horizontal_) delta.x = 0;
  if (!vertical_) delta.y = 0;
  Vec2 target = contentStart_ + delta;
  // Past an end the content follows the finger less and less, like a stretched band.
  Vec2 offset = OffsetToBounds(target - content->Position());
  Rect view = ViewBounds();
  // Adding the offset puts the target exactly on the end; subtracting the damped offset lets it
  // out again on the pulled side. A pull 200 past the top of a view 1000 high has offset -200 and
  // rests about 99 past the end.
  if (offset.x != 0) target.x = target.x + offset.x - ScrollMath::RubberDelta(offset.x, view.width);
  if (offset.y != 0)
    target.y = target.y + offset.y - ScrollMath::RubberDelta(offset.y, view.height);
  MoveContentTo(target);
}

void ScrollView::OnDragEnd(const PointerEvent&) { dragging_ = false; }

void ScrollView::Update(float deltaTime) {
  RefreshContentLayout();
  Node* content = Content();
  if (!content) return;
  if (!dragging_) Settle(deltaTime);
  if (dragging_ && inertia_ && deltaTime > 0) {
    Vec2 speed = (content->Position() - previousPosition_) * (1 / deltaTime);
    // Smooths out uneven pointer steps: a frame of 0.02 seconds takes in 20 % of the new speed,
    // and one of 0.1 seconds or more replaces the old speed outright.
    float blend = std::min(1.0f, deltaTime * 10);
    velocity_ = velocity_ + (speed - velocity_) * blend;
  }
  // Recorded after Settle on every update, dragging or not, so the first speed of a new drag does
  // not include earlier coasting.
  previousPosition_ = content->Position();
  EmitIfChanged();
}

// Treats each axis on its own: one outside its ends springs back, even with inertia off, while the
// other may still coast.
void ScrollView::Settle(float deltaTime) {
  Node* content = Content();
  Vec2 offset = OffsetToBounds({0, 0});
  if (offset == Vec2{0, 0} && velocity_ == Vec2{0, 0}) return;
  Vec2 at = content->Position();
  float* positions[] = {&at.x, &at.y};
  float* speeds[] = {&velocity_.x, &velocity_.y};
  float offsets[] = {offset.x, offset.y};
  for (int axis = 0; axis < 2; ++axis) {
    float& p = *positions[axis];
    float& v = *speeds[axis];
    if (offsets[axis] != 0) {
      float goal = p + offsets[axis];
      p = ScrollMath::SmoothDamp(p, goal, v, elasticity_, deltaTime);
      // The spring only creeps up on its goal, so the last half unit is jumped and the speed
      // cleared; the early return above can then take effect.
      if (std::abs(goal - p) < 0.5f) p = goal, v = 0;
    } else if (inertia_) {
      // `decelerationRate_` is the share of speed left after one second. Raising it to the frame
      // time makes coasting slow down alike at any frame rate.
      v *= std::pow(decelerationRate_, deltaTime);
      if (std::abs(v) < 1) v = 0;
      p += v * deltaTime;
    } else {
      v = 0;
    }
  }
  MoveContentTo(at);
}

void ScrollView::EmitIfChanged() {
  Vec2 now = NormalizedPosition();
  if (now == lastEmitted_) return;
  lastEmitted_ = now;
  changed_.OnNext(now);
}

// Returns whether the content moved, so a wheel step at an end, during a drag or along an axis
// that does not scroll reports false.
bool ScrollView::OnWheel(Vec2 delta) {
  Node* content = Content();
  if (!content || dragging_) return false;
  if (!horizontal_) delta.x = 0;
  if (!vertical_) delta.y = 0;
  RefreshContentLayout();
  Vec2 move = delta * -1;
  // Cuts the step off at the end, with no stretch: 30 units before the bottom, a move of -100 gets
  // 70 added and becomes -30.
  move = move + OffsetToBounds(move);
  if (std::abs(move.x) < 0.01f && std::abs(move.y) < 0.01f) return false;
  StopMovement();
  MoveContentTo(content->Position() + move);
  return true;
}

bool ScrollView::Reveal(const Node& descendant) {
  Node* content = Content();
  if (!content || !descendant.IsDescendantOf(*content)) return false;
  RefreshContentLayout();
  // Goes through canvas space to bring the descendant into the view's own space, however deeply it
  // is nested.
  Rect target = Bounds(GetNode().LocalToCanvas().Inverse() * descendant.LocalToCanvas(),
                       descendant.LocalRect());
  Rect view = ViewBounds();
  Vec2 delta;
  auto along = [](float low, float size, float viewLow, float viewSize) {
    // An item too large for the view is lined up by its start. Otherwise the move is the smallest
    // that shows it whole: 900 to 1100 in a view of 0 to 1000 gives -100, and an item already
    // inside gives 0.
    if (low < viewLow || size > viewSize) return viewLow - low;
    if (low + size > viewLow + viewSize) return viewLow + viewSize - (low + size);
    return 0.0f;
  };
  if (horizontal_) delta.x = along(target.x, target.width, view.x, view.width);
  if (vertical_) delta.y = along(target.y, target.height, view.y, view.height);
  // Near an end the full shift could pull the content past it, so the excess is taken back.
  delta = delta + OffsetToBounds(delta);
  StopMovement();
  if (delta == Vec2{0, 0}) return false;
  MoveContentTo(content->Position() + delta);
  return true;
}

}  // namespace Engine
