#pragma once

#include <functional>

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"

namespace Application::Core::View::Screens::Activities {

// "Try another": a press opens the next activity of the run's random order
// (ActionProvider::RandomActivity()).
class RandomActivityButton : public Engine::Component {
 public:
  // Layout field: the button; the one on the same node when not set.
  Engine::Button* button = nullptr;
  // What a press does; RandomActivity::Execute() unless a test sets a stand-in.
  std::function<void()> pick;

 protected:
  void OnShow() override;
};

}  // namespace Application::Core::View::Screens::Activities
