/*
 * Keeps a table of the animations running on one node, keyed by a growing id. Run adds an entry,
 * Finally removes it when the stream ends, and StopAll empties the table when the node goes.
 */
#include "libs/utils/ui/AnimationLifetime.h"

#include <utility>

#include "platform/engine/Node.h"

namespace Morvane::Utils::UI {

using Reactivex::Disposable;
using Reactivex::Observable;
using Reactivex::Unit;

AnimationLifetime::~AnimationLifetime() { StopAll(); }

AnimationLifetime& AnimationLifetime::Of(Engine::Node& node) {
  if (auto* lifetime = node.GetComponent<AnimationLifetime>()) return *lifetime;
  return node.AddComponent<AnimationLifetime>();
}

Disposable AnimationLifetime::Run(const Observable<Unit>& animation, std::function<void()> onEnd,
                                  std::function<void()> onNodeGone) {
  int id = nextId_++;
  // A placeholder first: an animation that ends during Subscribe removes it before it is filled.
  running_.emplace(id, Animation{Disposable(), std::move(onNodeGone)});
  Disposable subscription = animation.Finally([this, id] { running_.erase(id); })
                                .Subscribe([](Unit) {}, [](const Reactivex::Error&) {},
                                           [onEnd = std::move(onEnd)] {
                                             if (onEnd) onEnd();
                                           });
  // Look the entry up instead of indexing the map, which would bring back an animation that has
  // already ended.
  if (auto it = running_.find(id); it != running_.end()) it->second.subscription = subscription;
  return subscription;
}

// Both OnDestroy and the destructor come here; the second pass finds an empty table, so no
// onNodeGone runs twice. The alive token goes first, so callbacks already see the node as gone.
void AnimationLifetime::StopAll() {
  alive_.reset();
  // Each stop erases its own entry, so stop from a copy.
  auto running = std::exchange(running_, {});
  for (auto& [id, animation] : running) {
    animation.subscription.Dispose();
    if (animation.onNodeGone) animation.onNodeGone();
  }
}

}  // namespace Morvane::Utils::UI
