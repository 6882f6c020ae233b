#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Activities::Puzzle {

// The layout of "PuzzleScene": the shared activity frame, a hint, the celebration word and a
// Surface card holding four boards (sea, hills, lighthouse, garden), each one picture cut into a
// 3 x 3 grid of square pieces.
//
// Nodes: "PuzzleView" with "hint", "greatText" and "boardCard" holding "board_0" ... "board_3",
// each with "piece_0" ... "piece_8" (row by row) and its "image".
class PuzzleScene {
 public:
  static constexpr const char* kName = "PuzzleScene";

  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Activities::Puzzle
