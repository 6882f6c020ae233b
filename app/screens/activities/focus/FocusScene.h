#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Activities::Focus {

// Slow waves and a breathing light.
class FocusScene {
 public:
  static constexpr const char* kName = "FocusScene";
  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Activities::Focus
