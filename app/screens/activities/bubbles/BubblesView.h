#pragma once

#include <functional>
#include <vector>

#include "app/screens/activities/bubbles/BubbleView.h"
#include "platform/engine/Component.h"

namespace Application::Core::View::Screens::Activities::Bubbles {

// The sheet of bubbles: when the last one pops, a fresh sheet follows (the screen opens anew).
class BubblesView : public Engine::Component {
 public:
  std::vector<BubbleView*> bubbles;
  // Opens the bubbles activity again; set by the scene.
  std::function<void()> reload;

  bool AllPopped() const;

 protected:
  void OnShow() override;

 private:
  bool reloading_ = false;
};

}  // namespace Application::Core::View::Screens::Activities::Bubbles
