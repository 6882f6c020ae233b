#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Widgets::Counter {

class WidgetCounterView;

// Builds the counter: four boxes side by side (days, hours, minutes, seconds), each a large
// number over its unit's name. With `editable`, a plus and a minus button stand under each box.
// The node is named "widgetCounter"; the boxes "daysItem", "hoursItem", "minutesItem",
// "secondsItem", and their buttons "increaseValueButton" and "decreaseValueButton".
class WidgetCounterLayout {
 public:
  static WidgetCounterView& Build(Engine::Node& parent, float width, bool editable);
};

}  // namespace Application::Core::View::Widgets::Counter
