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

Disposable AnimationLifetime::Run(const Observable<Unit>& animation, std::function<void()> onEnd) {
  int id = nextId_++;
  // A placeholder first: an animation that ends during Subscribe removes it before it is filled.
  running_.emplace(id, Disposable());
  Disposable subscription =
      animation.Finally([this, id] { running_.erase(id); })
          .Subscribe([](Unit) {}, [](const Reactivex::Error&) {}, [onEnd = std::move(onEnd)] {
            if (onEnd) onEnd();
          });
  if (auto it = running_.find(id); it != running_.end()) it->second = subscription;
  return subscription;
}

void AnimationLifetime::StopAll() {
  // Each stop erases its own entry, so stop from a copy.
  auto running = std::exchange(running_, {});
  for (auto& [id, subscription] : running) subscription.Dispose();
}

}  // namespace Morvane::Utils::UI
