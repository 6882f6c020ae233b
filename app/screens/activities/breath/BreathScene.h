#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Activities::Breath {

// The layout of "BreathScene": the shared activity frame, the breathing circle (a soft Tide disc
// in a lighter ring), the instruction in Title type, the countdown under it and the start button.
//
// Nodes: "BreathView" with "circleTransform", "instructionsText", "timeRemainingText" and
// "startButton".
class BreathScene {
 public:
  static constexpr const char* kName = "BreathScene";

  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Activities::Breath
