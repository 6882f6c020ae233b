#pragma once

#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"

namespace Application::Meta::Shared {

// The plain button most screens wire to an action. `button` is set by the layout; when left
// empty the button on the component's own node is used.
class SimpleButton : public Engine::Component {
 public:
  Engine::Button* button = nullptr;

  // The clicks of the button; a component without a button never clicks.
  Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> OnClick() const;
  // Shows or hides the button's node.
  void SetActive(bool value);
  // Pops the button in from nothing to a little larger than its size and back.
  void Grow();

  static constexpr float kGrowDuration = 0.2f;
  static constexpr float kGrowFactor = 1.2f;

 protected:
  void OnCreate() override;

 private:
  Engine::Button* Target() const;
};

}  // namespace Application::Meta::Shared
