#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Activities::Kalimba {

// A kalimba of nine keys on the C major pentatonic scale, lowest on the left.
class KalimbaScene {
 public:
  static constexpr const char* kName = "KalimbaScene";
  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Activities::Kalimba
