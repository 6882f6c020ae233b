#include "platform/engine/Panel.h"

#include "platform/engine/Node.h"
#include "platform/engine/Painter.h"

namespace Engine {

void Panel::SetFill(Color fill) {
  fill_ = fill;
  Invalidate();
}

void Panel::SetRadius(float radius) {
  radius_ = radius;
  Invalidate();
}

void Panel::SetBorder(Color color, float width) {
  borderColor_ = color;
  borderWidth_ = width;
  Invalidate();
}

void Panel::ClearBorder() {
  borderColor_.reset();
  Invalidate();
}

void Panel::SetShadow(std::optional<Theme::Shadow> shadow) {
  shadow_ = shadow;
  Invalidate();
}

void Panel::Draw(Painter& painter) {
  Rect rect = GetNode().LocalRect();
  if (shadow_) painter.DrawShadow(rect, radius_, *shadow_, fill_.a >= 1 && painter.Alpha() >= 1);
  painter.FillRect(rect, fill_, radius_);
  if (borderColor_) painter.StrokeRect(rect, *borderColor_, borderWidth_, radius_);
}

}  // namespace Engine
