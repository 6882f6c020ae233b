#include "platform/engine/widgets/LayoutElement.h"

#include <algorithm>

#include "platform/engine/Label.h"
#include "platform/engine/Node.h"

namespace Engine {

Vec2 LayoutElement::Preferred(Vec2 size, const float* width) const {
  if (fitText) {
    if (const Label* label = GetNode().GetComponent<Label>()) size = label->Measure(width ? *width : 0);
    if (width) size.x = std::max(size.x, 0.0f);
  }
  if (preferredWidth) size.x = *preferredWidth;
  if (preferredHeight) size.y = *preferredHeight;
  return size;
}

}  // namespace Engine
