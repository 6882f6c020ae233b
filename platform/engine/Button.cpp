/*
 * Turns pointer and key events into the button's streams, and keeps one pressed flag that decides
 * the shade drawn over the children. The pointer handlers change the flag before they emit, so a
 * subscriber already sees the new state.
 */
#include "platform/engine/Button.h"

#include "platform/engine/Node.h"
#include "platform/engine/Painter.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Theme.h"

namespace Engine {

void Button::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  if (!interactable) SetPressed(false);
  Invalidate();
}

void Button::SetPressed(bool pressed) {
  if (pressed_ == pressed) return;
  pressed_ = pressed;
  Invalidate();
}

void Button::OnPointerDown(const PointerEvent&) {
  SetPressed(true);
  press_.OnNext(Unit{});
}

void Button::OnPointerUp(const PointerEvent&) {
  SetPressed(false);
  release_.OnNext(Unit{});
}

void Button::OnPointerClick(const PointerEvent&) { click_.OnNext(Unit{}); }

bool Button::OnKey(Key key) {
  if (key != Key::Enter && key != Key::Space) return false;
  // A disabled button still consumes the key but emits nothing.
  if (!interactable_) return true;
  press_.OnNext(Unit{});
  release_.OnNext(Unit{});
  click_.OnNext(Unit{});
  return true;
}

void Button::OnPointerCancel() {
  // With no press showing, for instance after a slip-off, there is nothing to release.
  if (!pressed_) return;
  SetPressed(false);
  release_.OnNext(Unit{});
}

void Button::OnPointerEnter(const PointerEvent&) {
  SetPressed(true);
  enter_.OnNext(Unit{});
}

void Button::OnPointerExit(const PointerEvent&) {
  SetPressed(false);
  exit_.OnNext(Unit{});
}

// Clears the flag without emitting release.
void Button::OnHide() { pressed_ = false; }

void Button::DrawOverChildren(Painter& painter) {
  if (!pressed_ && interactable_) return;
  // The shade takes its corner radius from a Panel on the same node; without one its corners are
  // square.
  const Panel* panel = GetNode().GetComponent<Panel>();
  float radius = panel ? panel->Radius() : 0;
  Rect rect = GetNode().LocalRect();
  if (!interactable_)
    painter.FillRect(rect, WithAlpha(Theme::Background, 0.55f), radius);
  else
    painter.FillRect(rect, WithAlpha(Theme::Ink, 0.10f), radius);
}

}  // namespace Engine
