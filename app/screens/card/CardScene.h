#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Card {

// "CardScene": the back arrow and the title, the warm note card with the message, the field to
// write it in and the send button. "ShareScene": a short invitation to share the app, with share
// and close.
class CardScene {
 public:
  static constexpr const char* kName = "CardScene";
  static constexpr const char* kShareName = "ShareScene";

  static void Build(Engine::Node& root);
  static void BuildShare(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Card
