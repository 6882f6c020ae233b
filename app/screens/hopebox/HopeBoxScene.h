#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::HopeBox {

// The layout of "HopeBoxScene": a back arrow, the title and a few kind words, four ways to add
// (picture, sound, message, recording), "Show me something", a notice card, the grid of items,
// and the hidden full-screen view of one item.
class HopeBoxScene {
 public:
  static constexpr const char* kName = "HopeBoxScene";

  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::HopeBox
