#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Call {

// The layout of "CallScene": a back arrow and the title, the column of three slot cards, and the
// way to the crisis lines along the bottom edge. The two slot templates are built here too.
class CallScene {
 public:
  static constexpr const char* kName = "CallScene";

  static void Build(Engine::Node& root);
  static void Register();
  static void BuildFilledSlot(Engine::Node& slot);
  static void BuildEmptySlot(Engine::Node& slot);
};

}  // namespace Application::Core::View::Screens::Call
