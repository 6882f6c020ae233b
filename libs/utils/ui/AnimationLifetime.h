#pragma once

#include <functional>
#include <map>
#include <memory>

#include "core/reactivex/Disposable.h"
#include "core/reactivex/Observable.h"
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
  // ended by itself; `onNodeGone` when the node's destruction cut it short. Neither runs when the
  // returned handle stopped it.
  Reactivex::Disposable Run(const Reactivex::Observable<Reactivex::Unit>& animation,
                            std::function<void()> onEnd = {},
                            std::function<void()> onNodeGone = {});
  int Running() const { return static_cast<int>(running_.size()); }
  // Expires when the node is destroyed: work started later (a stream subscribed after the call
  // that made it) checks this before it touches the node.
  std::weak_ptr<const void> Alive() const { return alive_; }

 protected:
  void OnDestroy() override { StopAll(); }

 private:
  void StopAll();

  struct Animation {
    Reactivex::Disposable subscription;
    std::function<void()> onNodeGone;
  };

  std::map<int, Animation> running_;
  int nextId_ = 0;
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace Morvane::Utils::UI
