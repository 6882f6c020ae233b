#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Widgets::Daily {

// The home card of the three daily to-dos: today's check-in, today's pledge and today's
// learning, under one title. Each to-do's node is named after its component
// ("WidgetPanelDailyViewTrack") and its row "button", so "WidgetPanelDailyViewTrack/button" taps
// the check-in to-do wherever the card is placed.
class DailyTodosLayout {
 public:
  // Adds the card "WidgetPanelDailyView" as the last child of `parent`, at the parent's width.
  static Engine::Node& BuildDailyTodosPanel(Engine::Node& parent);
};

}  // namespace Application::Core::View::Widgets::Daily
