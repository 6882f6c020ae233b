/*
 * Play overwrites the whole colour, alpha included, of the graphics found on the node at the first
 * play.
 */
#include "libs/tweener/UIColorTweener.h"

#include "platform/engine/Node.h"

namespace Morvane::Reactivex::Tweener {

Observable<Unit> UIColorTweener::Play() {
  // The flag, not an empty list, marks the search as done, so a node without graphics is searched
  // only once.
  if (!found_) {
    graphics_ = Graphic::On(GetNode());
    found_ = true;
  }
  return Tween().Map([this](Utils::Color color) {
    for (const Graphic& graphic : graphics_) graphic.SetColor(color);
    return Unit{};
  });
}

}  // namespace Morvane::Reactivex::Tweener
