#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Track {

// The layout of "TrackScene": the back arrow, the day as the title, then four sections (harm,
// difficulty, feelings, concerns), each a question and a flow of chips, an add button under
// feelings and under concerns, and the notes last. Chips are named by their tag ids.
class TrackScene {
 public:
  static constexpr const char* kName = "TrackScene";

  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Track
