#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/InputEvents.h"

namespace Engine {

class Painter;

// A component that draws and/or takes input. Other folders add element types by deriving from it;
// nothing in the engine needs to know them.
//
// Drawing: Draw() paints the node's own content before its children, DrawOverChildren() after
// them. The painter is already transformed to the node's local space (origin at the pivot,
// canvas units, the node's rectangle is GetNode().LocalRect()) and carries the group alpha.
// An element whose look changes calls Invalidate() so the next frame is drawn.
//
// Input: a press finds the topmost node under the pointer that has a pointer target
// (BlocksPointer), then goes to the nearest element on that node or above it that AcceptsPointer().
// Drags go to the nearest one that AcceptsDrag(), which may be an ancestor (a scroll view above a
// button); once a drag begins the pressed element gets OnPointerCancel and no click. Text and keys
// go to the focused element.
class Element : public Component {
 public:
  virtual void Draw(Painter& /*painter*/) {}
  virtual void DrawOverChildren(Painter& /*painter*/) {}

  // Whether a point in local space is on this element; the node's rectangle by default.
  virtual bool HitTest(Vec2 local) const;
  // Whether this element stops pointer hits (it is the "thing under the finger"). Pictures and
  // panels do, labels do not, so a tap on a button's caption reaches the button.
  virtual bool BlocksPointer() const { return blocksPointer_; }
  void SetBlocksPointer(bool blocks) { blocksPointer_ = blocks; }

  virtual bool AcceptsPointer() const { return false; }
  // Whether this is a control a person taps (a button, a toggle), even while it is switched off;
  // scripts use it to tell "not interactable" from "nothing to tap".
  virtual bool IsControl() const { return AcceptsPointer(); }
  virtual bool AcceptsDrag() const { return false; }
  virtual bool AcceptsFocus() const { return false; }

  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
  // The press ended without a click, because a drag took over or the element went away.
  virtual void OnPointerCancel() {}
  virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}
  virtual void OnDragBegin(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnDragEnd(const PointerEvent& /*event*/) {}
  // A press landed on or below this drag taker; it may turn into a drag (scroll views stop their
  // inertia here). Every drag taker from the pressed node up to the root hears it.
  virtual void OnPotentialDrag(const PointerEvent& /*event*/) {}
  // A mouse wheel over this element or below it; returns whether it was used (scroll views).
  virtual bool OnWheel(Vec2 /*delta*/) { return false; }

  virtual void OnFocus() {}
  virtual void OnBlur() {}
  virtual void OnTextInput(std::string_view /*text*/) {}
  // The text an input method is composing (not yet committed; empty when composition ends),
  // with the caret counted in characters from its start.
  virtual void OnTextEditing(std::string_view /*text*/, int /*cursor*/) {}
  // Returns whether the key was used; an unused Back goes on to the app's back handling.
  virtual bool OnKey(Key /*key*/) { return false; }

  // The text this element shows, if it shows one (labels, text fields); scripts read it.
  virtual const std::string* ShownText() const { return nullptr; }
  // Scrolls so that `descendant` is inside this element's view; false when this element does
  // not scroll. Scripts call it before tapping, as a person would scroll first.
  virtual bool Reveal(const Node& /*descendant*/) { return false; }

 protected:
  // Asks for the next frame to be drawn.
  static void Invalidate();

 private:
  bool blocksPointer_ = true;
};

}  // namespace Engine
