#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Statistics {

// The layout of "StatisticsScene": the title with the share button, then a scrolling column with
// the period chips (7, 30, 90 days), the difficulty line on a Tide card, the feelings and
// concerns chips and the pie card with its entries count; the dock at the bottom.
class StatisticsScene {
 public:
  static constexpr const char* kName = "StatisticsScene";

  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Statistics
