#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Activities::Mimic {

// The layout of "MimicScene": the shared activity frame, a hint, the level, the success word,
// the board with four soft colours in a Surface card, and the start/stop button.
//
// Nodes: "MimicView" with "hint", "levelText", "greatText", "container" holding "color_0" ...
// "color_3", and "startButton" with its "startStopButtonText".
class MimicScene {
 public:
  static constexpr const char* kName = "MimicScene";

  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Activities::Mimic
