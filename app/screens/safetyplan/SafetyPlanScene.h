#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::SafetyPlan {

// The layout of "SafetyPlanScene": a back arrow, the title and a few kind words, the seven step
// cards, and the share button at the end of the page; the save-failure card over the page.
class SafetyPlanScene {
 public:
  static constexpr const char* kName = "SafetyPlanScene";

  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::SafetyPlan
