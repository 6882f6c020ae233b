/*
 * Play passes each tweened number to the node as its alpha and emits one Unit per value.
 */
#include "libs/tweener/CanvasGroupTweener.h"

#include "platform/engine/Node.h"

namespace Morvane::Reactivex::Tweener {

Observable<Unit> CanvasGroupTweener::Play() {
  Engine::Node* node = &GetNode();
  return Tween().Map([node](float value) {
    node->SetAlpha(value);
    return Unit{};
  });
}

}  // namespace Morvane::Reactivex::Tweener
