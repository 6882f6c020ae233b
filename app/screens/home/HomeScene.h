#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Home {

// The layout of "HomeScene": a page that scrolls above the dock, starting with the greeting and
// the urge button (together the part that fades as the page scrolls), then the panels, the
// community link and the music volume.
//
// Nodes: "HomeView2", "scroll", "content", "canvasGroup", "WidgetGreetingsView",
// "TidewellButtonView", "WidgetCommunityView", "volume/soundSlider", and the dock's
// "WidgetDockView".
class HomeScene {
 public:
  static constexpr const char* kName = "HomeScene";

  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Home
