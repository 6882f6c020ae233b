#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Tags {

// The layout of "TagsScene": the back arrow, the title, then the user's feelings and concerns,
// each a heading, a line shown while there are none, the chips, and an add button.
class TagsScene {
 public:
  static constexpr const char* kName = "TagsScene";

  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Tags
