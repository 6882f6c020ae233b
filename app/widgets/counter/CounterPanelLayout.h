#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Widgets::Counter {

class WidgetPanelCounterView;

// The home card "WidgetPanelCounterView": the counter's title with "more" beside it, then the
// four ticking boxes (days, hours, minutes, seconds) without step buttons.
class CounterPanelLayout {
 public:
  // Adds the card as the last child of `parent`, at the parent's width.
  static WidgetPanelCounterView& BuildCounterPanel(Engine::Node& parent);
};

}  // namespace Application::Core::View::Widgets::Counter
