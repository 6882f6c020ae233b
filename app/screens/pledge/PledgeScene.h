#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Pledge {

// The layout of "PledgeScene": the back arrow, the title, the reason field, the pledge button,
// and the thanks that cover the screen for a moment after the pledge.
class PledgeScene {
 public:
  static constexpr const char* kName = "PledgeScene";

  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Pledge
