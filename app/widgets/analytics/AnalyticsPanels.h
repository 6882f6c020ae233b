#pragma once

namespace Engine {
class Node;
class LineChart;
}  // namespace Engine

namespace Application::Core::View::Widgets::Analytics {

class WidgetPanelAnalyticsView;

// Layouts of the statistics cards, each added as the last child of `parent` at its width.
class AnalyticsPanels {
 public:
  static constexpr float kChartHeight = 520;

  // "WidgetPanelAnalyticsView": a Tide card with its title, a white "more" button and the
  // seven-day difficulty line.
  static WidgetPanelAnalyticsView& BuildWidgetPanelAnalytics(Engine::Node& parent);
  // A Tide card named `name` with the title of `titleKey` and a line chart ("lineChart") of
  // `chartHeight` below it; returns the chart.
  static Engine::LineChart& BuildLineChartCard(Engine::Node& parent, const char* name,
                                               const char* titleKey, float chartHeight);
};

}  // namespace Application::Core::View::Widgets::Analytics
