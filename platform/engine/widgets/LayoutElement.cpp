/*
 * Settles a node's wanted size in steps: the size passed in, then the label's measured size if
 * fitText is set, then preferredWidth and preferredHeight, which win on their own axis.
 */
#include "platform/engine/widgets/LayoutElement.h"

#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/TextSystem.h"

namespace Engine {

Vec2 LayoutElement::Preferred(Vec2 size, const float* width) const {
  if (fitText) {
    if (const Label* label = GetNode().GetComponent<Label>()) {
      float at = width ? *width : 0;
      const unsigned generation = TextSystem::Generation();
      // The kept width starts at -1, so the first call at a width of zero or more measures even an
      // empty label.
      if (label->Text() != measured_.text || label->FontSize() != measured_.fontSize ||
          at != measured_.width || generation != measured_.generation) {
        measured_ = {label->Text(), label->FontSize(), at, generation, label->Measure(at)};
      }
      size = measured_.size;
    }
  }
  if (preferredWidth) size.x = *preferredWidth;
  if (preferredHeight) size.y = *preferredHeight;
  return size;
}

}  // namespace Engine
