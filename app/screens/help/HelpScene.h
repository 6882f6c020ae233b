#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Help {

// The layout of "HelpScene": a back arrow and the title over a scrolling column of cards that
// HelpView fills.
class HelpScene {
 public:
  static constexpr const char* kName = "HelpScene";

  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Help
