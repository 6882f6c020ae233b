#pragma once

#include <memory>

namespace Engine {
class Node;
class Slider;
}  // namespace Engine
namespace Morvane::Analytics {
class AnalyticsService;
}

namespace Application::Core::View::Screens::Home {

// The parts of the home page, each added as the next row of a vertical group.
class HomeCards {
 public:
  // The greeting, a Title in Ink.
  static void AddGreeting(Engine::Node& column);
  // The urge button: full width, Sea, a wave icon and white Title text.
  static void AddUrgeButton(Engine::Node& column);
  // The panels of the other parts of the app, in their order on the page.
  static void AddPanels(Engine::Node& column);
  // A card that opens the community account.
  static void AddCommunity(Engine::Node& column,
                           std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics);
  // A card with the music volume slider (0 to 10).
  static Engine::Slider& AddVolume(Engine::Node& column);
};

}  // namespace Application::Core::View::Screens::Home
