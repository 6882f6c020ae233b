#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Learnings {

// The layout of "LearningsAllScene": the back arrow and the title, then one section per type.
class LearningsAllScene {
 public:
  static constexpr const char* kName = "LearningsAllScene";

  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Learnings
