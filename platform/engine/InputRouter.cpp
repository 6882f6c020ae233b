/*
 * Turns queued input events into calls on elements. Dispatch drains queue_, and Deliver sends
 * pointer events through hit tests on the overlay and then the scene, while text and keys go to
 * focused_. Each pointer that is down has a Press in presses_, which remembers its handler, drag
 * target and hovered element from OnDown until OnUp. Handlers may destroy elements during a call,
 * so Forget clears the stored pointers to them and the code tests those pointers again between
 * callbacks.
 */
#include "platform/engine/InputRouter.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Element.h"
#include "platform/engine/Node.h"
#include "platform/engine/Redraw.h"

namespace Engine {

namespace {

// Children are tried from last to first and before the node itself, so the deepest, latest match
// wins. An inactive or destroyed node hides its whole subtree; a child may be hit outside its
// parent's rectangle unless the parent clips.
Node* HitNode(Node& node, Vec2 canvasPoint, const Affine& parentToCanvas) {
  if (!node.ActiveSelf() || node.IsDestroyed()) return nullptr;
  Affine toCanvas = parentToCanvas * node.LocalToParent();
  Vec2 local = toCanvas.Inverse().Apply(canvasPoint);
  if (node.ClipChildren() && !node.LocalRect().Contains(local)) return nullptr;
  const auto& children = node.Children();
  for (size_t i = children.size(); i-- > 0;) {
    if (Node* hit = HitNode(*children[i], canvasPoint, toCanvas)) return hit;
  }
  for (Element* element : node.Elements()) {
    if (element->BlocksPointer() && element->HitTest(local)) return &node;
  }
  return nullptr;
}

// The search starts at the node itself, and a null node gives null.
template <typename Want>
Element* NearestElement(Node* node, Want want) {
  for (; node; node = node->Parent()) {
    for (Element* element : node->Elements()) {
      if (want(*element)) return element;
    }
  }
  return nullptr;
}

}  // namespace

// An overlay node that blocks the pointer hides the scene even if nothing on it or above it
// accepts the press; the handler is then null.
Hit InputRouter::HitAt(Vec2 canvasPoint) const {
  Node* node = HitNode(overlay_, canvasPoint, Affine{});
  if (!node) node = HitNode(scene_, canvasPoint, Affine{});
  if (!node) return {};
  return {node, NearestElement(node, [](Element& e) { return e.AcceptsPointer(); })};
}

// backPressed_ and unusedKeys_ describe the latest call only. Events that handlers queue meanwhile
// are delivered in the same call.
void InputRouter::Dispatch() {
  backPressed_ = false;
  unusedKeys_.clear();
  while (!queue_.empty()) {
    Event event = std::move(queue_.front());
    queue_.pop_front();
    Deliver(event);
  }
}

void InputRouter::Deliver(const Event& event) {
  if (auto* down = std::get_if<PointerDown>(&event)) OnDown(*down);
  if (auto* move = std::get_if<PointerMove>(&event)) OnMove(*move);
  if (auto* up = std::get_if<PointerUp>(&event)) OnUp(*up);
  if (auto* text = std::get_if<TextInput>(&event)) {
    if (focused_) focused_->OnTextInput(text->text);
  }
  if (auto* editing = std::get_if<TextEditing>(&event)) {
    if (focused_) focused_->OnTextEditing(editing->text, editing->cursor);
  }
  if (auto* wheel = std::get_if<Wheel>(&event)) OnWheel(*wheel);
  if (auto* key = std::get_if<KeyDown>(&event)) OnKey(key->key);
}

// The wheel goes up the tree from what is under the pointer until an element uses it, so a list
// scrolled to its end lets the page around it move on.
void InputRouter::OnWheel(const Wheel& wheel) {
  for (Node* node = HitAt(wheel.position).node; node; node = node->Parent()) {
    for (Element* element : node->Elements()) {
      if (element->OnWheel(wheel.delta)) return;
    }
  }
}

// The delta is measured from lastPosition, so callers must update that after making their events:
// from (100, 100) to (110, 100) gives (10, 0).
PointerEvent InputRouter::MakeEvent(const Element* target, const Press& press,
                                    Vec2 position) const {
  PointerEvent event;
  event.pointerId = press.id;
  event.position = position;
  event.pressPosition = press.pressPosition;
  event.delta = position - press.lastPosition;
  if (target) event.local = target->GetNode().CanvasToLocal(position);
  return event;
}

void InputRouter::OnDown(const PointerDown& down) {
  // A second press with the same id first ends the old one where it last was, so its handler still
  // gets its closing calls.
  if (presses_.count(down.id)) OnUp({down.id, presses_[down.id].lastPosition});
  Hit hit = HitAt(down.position);
  Press press;
  press.id = down.id;
  press.handler = hit.handler;
  press.dragTarget = NearestElement(hit.node, [](Element& e) { return e.AcceptsDrag(); });
  press.pressPosition = press.lastPosition = down.position;
  keyboardFocus_ = false;
  // A press on something that takes no focus passes null here and so blurs the focused element.
  Focus(NearestElement(hit.node, [](Element& e) { return e.AcceptsFocus(); }));
  // From here on the map entry is used, not the local copy, because Forget clears pointers only in
  // presses_.
  Press& stored = presses_[down.id] = press;
  for (Node* node = hit.node; node; node = node->Parent()) {
    for (Element* element : node->Elements()) {
      if (element->AcceptsDrag())
        element->OnPotentialDrag(MakeEvent(element, stored, down.position));
    }
  }
  UpdateHover(stored, down.position);
  // Focus() already reported a newly focused element, so a handler that has the focus is not
  // reported here.
  if (attentionListener_ && stored.handler && stored.handler != focused_)
    attentionListener_(*stored.handler);
  if (stored.handler)
    stored.handler->OnPointerDown(MakeEvent(stored.handler, stored, down.position));
}

void InputRouter::OnMove(const PointerMove& move) {
  auto it = presses_.find(move.id);
  // Moves of a pointer that is not pressed are ignored.
  if (it == presses_.end()) return;
  Press& press = it->second;
  bool farEnough = (move.position - press.pressPosition).Length() > kDragThreshold;
  if (!press.dragging && farEnough && press.dragTarget) {
    press.dragging = true;
    // A handler that is also the drag target stays, and gets OnPointerUp at the end but no click.
    if (press.handler && press.handler != press.dragTarget) {
      Element* cancelled = press.handler;
      // Cleared before the callbacks, so the later lift sends this element neither an up nor a
      // click.
      press.handler = nullptr;
      if (press.hover == cancelled) {
        press.hover = nullptr;
        cancelled->OnPointerExit(MakeEvent(cancelled, press, move.position));
      }
      cancelled->OnPointerCancel();
    }
    press.dragTarget->OnDragBegin(MakeEvent(press.dragTarget, press, press.pressPosition));
  }
  // Tested again because OnDragBegin may have destroyed the target.
  if (press.dragging && press.dragTarget)
    press.dragTarget->OnDrag(MakeEvent(press.dragTarget, press, move.position));
  if (!press.dragging) UpdateHover(press, move.position);
  press.lastPosition = move.position;
}

void InputRouter::OnUp(const PointerUp& up) {
  auto it = presses_.find(up.id);
  if (it == presses_.end()) return;
  // The entry stays in the map while handlers run, so Forget() can clear an element that a
  // handler destroyed.
  Press& press = it->second;
  if (press.dragging && press.dragTarget)
    press.dragTarget->OnDragEnd(MakeEvent(press.dragTarget, press, up.position));
  if (press.handler) press.handler->OnPointerUp(MakeEvent(press.handler, press, up.position));
  // A click needs the lift to land on the element that was pressed, with no drag between. The
  // handler is tested again since OnPointerUp may have destroyed it.
  if (!press.dragging && press.handler && HitAt(up.position).handler == press.handler) {
    press.handler->OnPointerClick(MakeEvent(press.handler, press, up.position));
  }
  // A lifted finger hovers over nothing.
  if (press.hover) press.hover->OnPointerExit(MakeEvent(press.hover, press, up.position));
  presses_.erase(up.id);
}

// Only the pressed handler can be hovered: sliding off it sends an exit, sliding back an enter,
// and other elements on the way hear nothing.
void InputRouter::UpdateHover(Press& press, Vec2 position) {
  Element* under = HitAt(position).handler;
  Element* hover = under == press.handler ? under : nullptr;
  if (hover == press.hover) return;
  if (press.hover) press.hover->OnPointerExit(MakeEvent(press.hover, press, position));
  press.hover = hover;
  if (hover) hover->OnPointerEnter(MakeEvent(hover, press, position));
}

void InputRouter::OnKey(Key key) {
  // A key the focused element uses stops here, so a field that uses Tab keeps the focus.
  if (focused_ && focused_->OnKey(key)) return;
  unusedKeys_.push_back(key);
  if (key == Key::Back) backPressed_ = true;
  if (key == Key::Tab) MoveFocus(1);
  if (key == Key::BackTab) MoveFocus(-1);
}

// A control that is switched off and refuses the pointer is passed over, unless it accepts focus
// in its own right.
bool InputRouter::TakesKeyboardFocus(const Element& element) {
  return element.AcceptsFocus() || (element.IsControl() && element.AcceptsPointer());
}

void InputRouter::MoveFocus(int step) {
  // Depth first over the overlay, else the scene, from the focused element on and wrapping
  // round; while a dialog is up only its own controls take part.
  std::vector<Element*> order;
  // The lambda receives itself as an argument so that it can recurse.
  auto collect = [&order](auto& self, Node& node) -> void {
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    for (Element* element : node.Elements()) {
      if (TakesKeyboardFocus(*element)) order.push_back(element);
    }
    for (const auto& child : node.Children()) self(self, *child);
  };
  collect(collect, overlay_);
  if (order.empty()) collect(collect, scene_);
  if (order.empty()) return;
  const auto count = static_cast<std::ptrdiff_t>(order.size());
  const auto at = std::find(order.begin(), order.end(), focused_) - order.begin();
  // With four controls, a step of 1 from index 3 gives 8 % 4 = 0, and -1 from index 0 gives 3 % 4
  // = 3; adding count avoids a negative remainder. If the focused element is not in the list, the
  // walk starts at the first or last one.
  std::ptrdiff_t next = at == count ? (step > 0 ? 0 : count - 1) : (at + step + count) % count;
  Element* target = order[static_cast<size_t>(next)];
  keyboardFocus_ = true;
  Focus(target);
  // A control below the fold is scrolled into view, as a person would scroll to it.
  for (Node* node = target->GetNode().Parent(); node; node = node->Parent()) {
    // The result is ignored, so with nested scroll views each one gets to scroll.
    for (Element* element : node->Elements()) element->Reveal(target->GetNode());
  }
}

void InputRouter::Focus(Element* element) {
  if (element == focused_) return;
  Element* previous = focused_;
  // The new focus is stored before OnBlur runs, and read again afterwards because that handler may
  // lead to Forget.
  focused_ = element;
  if (previous) previous->OnBlur();
  if (focused_) focused_->OnFocus();
  if (attentionListener_ && focused_) attentionListener_(*focused_);
  // Unlike the attention listener, this one also hears null when the focus is lost.
  if (focusListener_) focusListener_(focused_);
  Redraw::Request();  // the focus ring moves
}

// Clears pointers to elements on this very node, not on its children, and calls no handlers. The
// press entries stay, so references held by OnMove and OnUp remain valid.
void InputRouter::Forget(const Node& node) {
  auto on = [&node](const Element* e) { return e && &e->GetNode() == &node; };
  if (on(focused_)) focused_ = nullptr;
  for (auto& [id, press] : presses_) {
    if (on(press.handler)) press.handler = nullptr;
    if (on(press.dragTarget)) press.dragTarget = nullptr;
    if (on(press.hover)) press.hover = nullptr;
  }
}

// Drops all input state without telling any element; the listeners stay set.
void InputRouter::Reset() {
  queue_.clear();
  presses_.clear();
  focused_ = nullptr;
  keyboardFocus_ = false;
  backPressed_ = false;
  unusedKeys_.clear();
}

}  // namespace Engine
