#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Activities::Padme {

// A lotus symbol that starts a hummed chant.
class PadmeScene {
 public:
  static constexpr const char* kName = "PadmeScene";
  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Activities::Padme
