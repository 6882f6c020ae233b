/*
 * Play sets the node's position from each tweened vector's x and y, emitting one Unit per value.
 */
#include "libs/tweener/PositionTweener.h"

#include "platform/engine/Node.h"

namespace Morvane::Reactivex::Tweener {

Observable<Unit> PositionTweener::Play() {
  Engine::Node* node = &GetNode();
  return Tween().Map([node](Vector3 value) {
    node->SetPosition({value.x, value.y});
    return Unit{};
  });
}

}  // namespace Morvane::Reactivex::Tweener
