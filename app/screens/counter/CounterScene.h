#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Counter {

// The layout of "CounterScene": back and share at the top, the title, the four editable counter
// boxes, the moment the count started, and the reset, cancel and apply buttons.
class CounterScene {
 public:
  static constexpr const char* kName = "CounterScene";

  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Counter
