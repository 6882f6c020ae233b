#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Learnings {

// The layout of "LearningsScene": the back arrow, the title and "See all" in the top bar, then
// a scrolling page with today's card and the section of earlier cards.
class LearningsScene {
 public:
  static constexpr const char* kName = "LearningsScene";

  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Learnings
