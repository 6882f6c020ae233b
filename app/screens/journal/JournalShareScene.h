#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Journal {

// The layout of "JournalShareScene": a back arrow and the title, a card of five switches (all on
// when the screen opens), the text that will be shared on a card below them, and the share
// button along the bottom edge.
class JournalShareScene {
 public:
  static constexpr const char* kName = "JournalShareScene";

  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Journal
