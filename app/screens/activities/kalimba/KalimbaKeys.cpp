/*
 * Remembers, by pointer id, which key each finger is on. Presses and drags both pass through one
 * step that enters a key only when the finger's key has changed; lifting, cancelling or hiding
 * forgets the finger.
 */
#include "app/screens/activities/kalimba/KalimbaKeys.h"

#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Activities::Kalimba {

KalimbaNote* KalimbaKeys::KeyAt(Engine::Vec2 canvasPoint) const {
  for (KalimbaNote* key : keys) {
    const Engine::Node& node = key->GetNode();
    if (!node.ActiveInHierarchy()) continue;
    if (node.LocalRect().Contains(node.CanvasToLocal(canvasPoint))) return key;
  }
  return nullptr;
}

void KalimbaKeys::MoveTo(int pointer, Engine::Vec2 canvasPoint) {
  KalimbaNote* under = KeyAt(canvasPoint);
  // Indexing gives a new finger a null entry, and the reference lets the assignment below update
  // the map.
  KalimbaNote*& current = current_[pointer];
  if (under == current) return;
  // Null is stored as well, so a finger that slides off a key and back plays it again.
  current = under;
  if (current) current->Enter();
}

void KalimbaKeys::OnPointerDown(const Engine::PointerEvent& event) {
  current_.erase(event.pointerId);
  MoveTo(event.pointerId, event.position);
}

void KalimbaKeys::OnPointerUp(const Engine::PointerEvent& event) {
  current_.erase(event.pointerId);
}

// Said without a finger: every finger starts afresh.
void KalimbaKeys::OnPointerCancel() { current_.clear(); }

// The drag begins where the finger went down, on the key already entered.
void KalimbaKeys::OnDragBegin(const Engine::PointerEvent&) {}

void KalimbaKeys::OnDrag(const Engine::PointerEvent& event) {
  MoveTo(event.pointerId, event.position);
}

void KalimbaKeys::OnDragEnd(const Engine::PointerEvent& event) { current_.erase(event.pointerId); }

}  // namespace Application::Core::View::Screens::Activities::Kalimba
