#include "app/screens/activities/fidget/Spinner.h"

#include <algorithm>

#include "app/domain/activities/WheelAngle.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Activities::Fidget {

using Domain::Activities::WheelAngle;

bool Spinner::HitTest(Engine::Vec2 local) const {
  // The wheel is round: its corners are not part of it, however it is turned.
  const Engine::Vec2 size = GetNode().RectSize();
  const float radius = std::min(size.x, size.y) / 2;
  return local.x * local.x + local.y * local.y <= radius * radius;
}

float Spinner::PointerDegrees(Engine::Vec2 canvasPoint) const {
  // The centre on the canvas: the node's pivot, which the layout puts at its middle.
  const Engine::Vec2 centre = GetNode().LocalToCanvas().Apply({0, 0});
  return static_cast<float>(
      WheelAngle::PointerDegrees(canvasPoint.x - centre.x, canvasPoint.y - centre.y));
}

void Spinner::OnDragBegin(const Engine::PointerEvent& event) {
  if (!enable) return;
  previousDegrees = PointerDegrees(event.position);
}

void Spinner::OnDrag(const Engine::PointerEvent& event) {
  if (!enable) return;
  const float degrees = PointerDegrees(event.position);
  lastAngularVelocity = static_cast<float>(WheelAngle::Step(previousDegrees, degrees));
  // Kept within one turn, so hours of spinning lose no precision.
  GetNode().SetRotation(
      static_cast<float>(WheelAngle::Normalize(GetNode().Rotation() + lastAngularVelocity)));
  previousDegrees = degrees;
}

}  // namespace Application::Core::View::Screens::Activities::Fidget
