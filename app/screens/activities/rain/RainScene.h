#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Activities::Rain {

// Rain sounds with falling drops, a strength slider and a thunder slider.
class RainScene {
 public:
  static constexpr const char* kName = "RainScene";
  static constexpr float kMaxRain = 6;
  static constexpr float kMaxThunder = 10;
  static constexpr float kStartRain = 3;
  static constexpr float kStartThunder = 10;
  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Activities::Rain
