#pragma once

#include <vector>

#include "libs/utils/CycleList.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Activities::Fidget {

// The fidget screen: one toy at a time, previous and next walking round the toys in layout
// order, the first toy shown first.
class FidgetView : public Engine::Component {
 public:
  Engine::Button* nextGame = nullptr;
  Engine::Button* previousGame = nullptr;
  std::vector<Engine::Node*> games;
  Morvane::Utils::CycleList<Engine::Node*> activities;

  void Show();

 protected:
  void OnCreate() override;
  void OnShow() override;
};

}  // namespace Application::Core::View::Screens::Activities::Fidget
