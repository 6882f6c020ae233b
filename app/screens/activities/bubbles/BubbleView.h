#pragma once

#include "core/reactivex/Subject.h"
#include "core/reactivex/Unit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Activities::Bubbles {

// One bubble of the sheet: whole until pressed, then popped for the rest of the visit. Popping
// vibrates and turns the bubble by a random angle so no two popped bubbles look alike; it makes
// no sound.
class BubbleView : public Engine::Component {
 public:
  Engine::Button* button = nullptr;
  Engine::Node* normalImage = nullptr;
  Engine::Node* explodedImage = nullptr;
  bool pressed = false;

  // Emits once, when the bubble pops.
  Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> OnPressed() const {
    return pressedSignal_.AsObservable();
  }

  void Pop();

 protected:
  void OnShow() override;

 private:
  Morvane::Reactivex::Subject<Morvane::Reactivex::Unit> pressedSignal_;
};

}  // namespace Application::Core::View::Screens::Activities::Bubbles
