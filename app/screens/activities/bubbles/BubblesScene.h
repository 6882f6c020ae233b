#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Activities::Bubbles {

// A sheet of bubble wrap to pop.
class BubblesScene {
 public:
  static constexpr const char* kName = "BubblesScene";
  static constexpr int kColumns = 4;
  static constexpr int kRows = 6;
  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Activities::Bubbles
