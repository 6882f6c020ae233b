#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Activities::Fidget {

// The fidget toys: a clicky button, a switch, a scroll gear and a spinning wheel.
class FidgetScene {
 public:
  static constexpr const char* kName = "FidgetScene";
  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Activities::Fidget
