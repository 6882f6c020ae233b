/*
 * Play writes each tweened number into the alpha of the node's graphics.
 */
#include "libs/tweener/AlphaTweener.h"

#include "platform/engine/Node.h"

namespace Morvane::Reactivex::Tweener {

Observable<Unit> AlphaTweener::Play() {
  if (!found_) {
    graphics_ = Graphic::On(GetNode());
    found_ = true;
  }
  return Tween().Map([this](float alpha) {
    for (const Graphic& graphic : graphics_) {
      // Read afresh for each value, so a hue changed elsewhere meanwhile is kept.
      Utils::Color color = graphic.GetColor();
      color.a = alpha;
      graphic.SetColor(color);
    }
    return Unit{};
  });
}

}  // namespace Morvane::Reactivex::Tweener
