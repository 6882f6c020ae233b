/*
 * Draws guide lines across its node and then the values as an evenly spaced line with dots, with
 * everything scaled to the node's current rectangle.
 */
#include "app/screens/gallery/GallerySampleChart.h"

#include "platform/engine/Node.h"
#include "platform/engine/Painter.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Screens::Gallery {

namespace Theme = Engine::Theme;

void GallerySampleChart::Draw(Engine::Painter& painter) {
  Engine::Rect rect = GetNode().LocalRect();
  for (int i = 0; i <= 3; ++i) {
    // Gives lines at the top, one third, two thirds and the bottom: 0, 50, 100 and 150 for a
    // height of 150.
    float y = rect.y + rect.height * i / 3;
    painter.DrawLine({rect.x, y}, {rect.Right(), y}, Engine::WithAlpha(Theme::White, 0.25f), 2);
  }
  // A single value would make the spacing below divide by zero, so fewer than two values leave
  // just the guide lines.
  if (values.size() < 2) return;
  std::vector<Engine::Vec2> points;
  for (size_t i = 0; i < values.size(); ++i) {
    float x = rect.x + rect.width * static_cast<float>(i) / static_cast<float>(values.size() - 1);
    // y grows downwards, so values are measured up from the bottom: 0.3 in a height of 150 lies 45
    // above it.
    points.push_back({x, rect.Bottom() - rect.height * values[i]});
  }
  painter.DrawPolyline(points, Theme::White, 6);
  for (Engine::Vec2 point : points) painter.FillCircle(point, 9, Theme::White);
}

}  // namespace Application::Core::View::Screens::Gallery
