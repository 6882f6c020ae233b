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

void KalimbaKeys::MoveTo(Engine::Vec2 canvasPoint) {
  KalimbaNote* under = KeyAt(canvasPoint);
  if (under == current_) return;
  current_ = under;
  if (current_) current_->Enter();
}

void KalimbaKeys::OnPointerDown(const Engine::PointerEvent& event) {
  current_ = nullptr;
  MoveTo(event.position);
}

void KalimbaKeys::OnPointerUp(const Engine::PointerEvent&) { current_ = nullptr; }

void KalimbaKeys::OnPointerCancel() { current_ = nullptr; }

// The drag begins where the finger went down, on the key already entered.
void KalimbaKeys::OnDragBegin(const Engine::PointerEvent&) {}

void KalimbaKeys::OnDrag(const Engine::PointerEvent& event) { MoveTo(event.position); }

void KalimbaKeys::OnDragEnd(const Engine::PointerEvent&) { current_ = nullptr; }

}  // namespace Application::Core::View::Screens::Activities::Kalimba
