#pragma once

#include "platform/engine/Element.h"
#include "platform/engine/Image.h"

namespace Application::Core::View::Screens::Activities::Fidget {

// Turns its node to follow a finger dragged round it: each drag event rotates the node by the
// change of the pointer's angle round the node's centre. No inertia: it stops with the finger.
class Spinner : public Engine::Element {
 public:
  Engine::Image* image = nullptr;
  bool enable = true;
  float previousDegrees = 0;
  float lastAngularVelocity = 0;

  bool AcceptsDrag() const override { return enable; }
  bool HitTest(Engine::Vec2 local) const override;
  void OnDragBegin(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;

 private:
  float PointerDegrees(Engine::Vec2 canvasPoint) const;
};

}  // namespace Application::Core::View::Screens::Activities::Fidget
