#pragma once

#include <functional>

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"

namespace Application::Core::View::Screens::Activities {

// A second, fixed layout of the activities screen: only the three shortcuts are wired here;
// its activity entries are ActivityView tiles that the layout places and that wire themselves.
class ActivitiesView2 : public Engine::Component {
 public:
  Engine::Button* randomButton = nullptr;
  Engine::Button* cardButton = nullptr;
  Engine::Button* callButton = nullptr;

  std::function<void()> random, card, call;

 protected:
  void OnShow() override;
};

}  // namespace Application::Core::View::Screens::Activities
