/*
 * Play sets the node's scale from each tweened vector's x and y, emitting one Unit per value.
 */
#include "libs/tweener/ScaleTweener.h"

#include "platform/engine/Node.h"

namespace Morvane::Reactivex::Tweener {

Observable<Unit> ScaleTweener::Play() {
  Engine::Node* node = &GetNode();
  return Tween().Map([node](Vector3 value) {
    node->SetScale(Engine::Vec2{value.x, value.y});
    return Unit{};
  });
}

}  // namespace Morvane::Reactivex::Tweener
