/*
 * Play passes each tweened number to the node as its rotation, emitting one Unit each.
 */
#include "libs/tweener/RotationTweener.h"

#include "platform/engine/Node.h"

namespace Morvane::Reactivex::Tweener {

Observable<Unit> RotationTweener::Play() {
  Engine::Node* node = &GetNode();
  return Tween().Map([node](float value) {
    node->SetRotation(value);
    return Unit{};
  });
}

}  // namespace Morvane::Reactivex::Tweener
