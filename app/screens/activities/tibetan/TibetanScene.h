#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Activities::Tibetan {

// A singing bowl to strike.
class TibetanScene {
 public:
  static constexpr const char* kName = "TibetanScene";
  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Activities::Tibetan
