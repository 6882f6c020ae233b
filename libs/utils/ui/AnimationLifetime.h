#pragma once

#include <functional>
#include <map>

#include "libs/reactivex/Disposable.h"
#include "libs/reactivex/Observable.h"
#include "platform/engine/Component.h"

namespace Engine {
class Node;
}

namespace Morvane::Utils::UI {

// Ties the animations started on a node to that node: each one ends when it finishes or when the
// node is destroyed, whichever comes first. Finished animations are forgotten at once, so a
// button pressed a thousand times holds nothing. Added to a node on first need.
class AnimationLifetime : public Engine::Component {
 public:
  ~AnimationLifetime() override;

  static AnimationLifetime& Of(Engine::Node& node);

  // Subscribes to `animation` until it ends or the node goes. `onEnd` runs when the animation
  // ended by itself (not when it was stopped or the node went).
  Reactivex::Disposable Run(const Reactivex::Observable<Reactivex::Unit>& animation,
                            std::function<void()> onEnd = {});
  int Running() const { return static_cast<int>(running_.size()); }

 protected:
  void OnDestroy() override { StopAll(); }

 private:
  void StopAll();

  std::map<int, Reactivex::Disposable> running_;
  int nextId_ = 0;
};

}  // namespace Morvane::Utils::UI
