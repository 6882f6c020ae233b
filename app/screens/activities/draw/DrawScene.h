#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Activities::Draw {

// The layout of "DrawScene": the shared activity frame, the prompt, the canvas in a rounded
// card, a row of colour buttons and a row of tools.
//
// Nodes: "DrawView" with "drawingText", "PaintboxBoard" holding "drawable" (the marks are its
// children), "color_0" ... "color_5", "pencilTool", "eraserTool", "trashTool" and "nextTool".
class DrawScene {
 public:
  static constexpr const char* kName = "DrawScene";

  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Activities::Draw
