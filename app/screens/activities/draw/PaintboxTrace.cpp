#include "app/screens/activities/draw/PaintboxTrace.h"

#include "platform/engine/Image.h"

namespace Application::Core::View::Screens::Activities::Draw {

Engine::Node& PaintboxTrace::Create(const PaintboxTrace& trace, Engine::Node& canvas,
                                    Engine::Color color, Engine::Vec2 pointer) {
  Engine::Node& mark = canvas.AddChild("mark");
  Engine::Vec2 local = canvas.CanvasToLocal(pointer);
  // The canvas's local origin is its pivot; children are placed from its top-left corner.
  Engine::Rect rect = canvas.LocalRect();
  mark.SetPivot({0.5f, 0.5f});
  mark.SetPosition({local.x - rect.x, local.y - rect.y});
  mark.SetSize({trace.size, trace.size});
  mark.AddComponent<Engine::Image>(trace.picture, color);
  return mark;
}

}  // namespace Application::Core::View::Screens::Activities::Draw
