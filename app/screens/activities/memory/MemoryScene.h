#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Activities::Memory {

// The layout of "MemoryScene": the shared activity frame, a short hint, the feedback words and
// a Surface card holding twelve cards (six pairs of calm pictures) in a grid.
//
// Nodes: "MemoryView" with "hint", "greatFeedback", "awesomeFeedback" and "board", whose cards
// are "card_0" ... "card_11" in layout order (a name stays with its card when the cards are
// shuffled), each with "iconImage" and "cover".
class MemoryScene {
 public:
  static constexpr const char* kName = "MemoryScene";
  static constexpr int kPairs = 6;

  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Activities::Memory
