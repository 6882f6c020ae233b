/*
 * Walks the active children once, placing each at a running y that starts at 0, and gives the
 * column the final y as its height.
 */
#include "app/screens/welcome/ColumnLayout.h"

#include <cmath>

#include "platform/engine/Label.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Welcome {

float ColumnLayout::Arrange() {
  Engine::Node& column = GetNode();
  const float width = column.RectSize().x;
  float y = 0;
  bool first = true;
  for (const auto& child : column.Children()) {
    if (!child->ActiveSelf() || child->IsDestroyed()) continue;
    // Spacing goes between children only: with spacing 24 and heights 100 and 50, the second child
    // sits at 124 and the column ends at 174.
    if (!first) y += spacing;
    if (const auto extra = spaceBefore.find(child.get()); extra != spaceBefore.end()) y += extra->second;
    first = false;
    float height = child->RectSize().y;
    if (auto* label = child->GetComponent<Engine::Label>()) height = std::ceil(label->Measure(width).y);
    // Skips the write when the child already has this y and size, since the pass runs again each
    // frame.
    if (child->Position().y != y || child->RectSize() != Engine::Vec2{width, height}) {
      child->SetRect({0, y, width, height});
    }
    y += height;
  }
  if (column.RectSize().y != y) column.SetSize({column.SizeDelta().x, y});
  return y;
}

}  // namespace Application::Core::View::Screens::Welcome
