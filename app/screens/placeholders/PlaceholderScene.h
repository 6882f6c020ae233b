#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Placeholders {

// Stands in for every screen of the table that is not built yet, so every navigation works end
// to end: it shows the screen's id as the title and a back button. A screen replaces its
// placeholder by registering its own scene under the same name.
class PlaceholderScene {
 public:
  struct Screen {
    std::string id;
    std::string scene;
  };

  // Every screen of the table with its scene: one row per learning type and per activity.
  static const std::vector<Screen>& Screens();

  // Runs after each stand-in is built, so a part that belongs on several screens (the dock of
  // the main screens) appears on their stand-ins too.
  using Decoration = std::function<void(Engine::Node& view, const std::string& screenId)>;
  static void SetDecoration(Decoration decoration);

  static void Build(Engine::Node& root, const std::string& screenId);
  // Registers a placeholder under each scene name that has no scene yet.
  static void RegisterMissing();
};

}  // namespace Application::Core::View::Screens::Placeholders
