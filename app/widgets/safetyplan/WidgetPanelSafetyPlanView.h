#pragma once

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Widgets::SafetyPlan {

// The home card "Make a safety plan": a few words on what it is for and a button that opens
// the plan. It is there only while the plan has no entry; once the person has written one, the
// plan is reached from the activities, the urge sheet and settings instead.
class WidgetPanelSafetyPlanView : public Engine::Component {
 public:
  Engine::Button* startButton = nullptr;

  // The card at the end of a home column, or nothing when the stored plan has entries.
  static Engine::Node* Build(Engine::Node& column);

 protected:
  void OnShow() override;
};

}  // namespace Application::Core::View::Widgets::SafetyPlan
