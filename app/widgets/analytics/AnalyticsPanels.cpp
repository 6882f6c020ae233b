/*
 * Builds Tide-coloured chart cards on top of PanelCard. BuildLineChartCard makes the card, its
 * title and the chart; BuildWidgetPanelAnalytics calls it, climbs from the returned chart to the
 * card, and adds the "more" button and the component that drives both.
 */
#include "app/widgets/analytics/AnalyticsPanels.h"

#include "app/widgets/analytics/WidgetPanelAnalyticsView.h"
#include "app/widgets/journal/PanelCard.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Theme.h"
#include "platform/engine/widgets/LineChart.h"

namespace Application::Core::View::Widgets::Analytics {
namespace {

namespace Theme = Engine::Theme;
using Journal::PanelCard;
constexpr float kPad = Theme::Space::CardPadding;
// Used for both the card's height and the chart's position, so the two stay in step when the title
// or the gap changes.
float ChartTop() { return kPad + PanelCard::TitleHeight() + Theme::Space::M; }

// The white title and text button of a Tide card.
void Whiten(Engine::Node& node) {
  // Colours a label on the node itself, then descends into a child named "label", so it serves a
  // plain title as well as a button that keeps its caption in a child.
  if (auto* label = node.GetComponent<Engine::Label>()) label->SetColor(Theme::White);
  if (Engine::Node* child = node.Find("label")) Whiten(*child);
}

}  // namespace

Engine::LineChart& AnalyticsPanels::BuildLineChartCard(Engine::Node& parent, const char* name,
                                                       const char* titleKey, float chartHeight) {
  Engine::Node& card = PanelCard::Build(parent, name, ChartTop() + chartHeight + kPad);
  card.GetComponent<Engine::Panel>()->SetFill(Theme::Tide);
  Whiten(PanelCard::Title(card, titleKey, 240));

  Engine::Node& chart = card.AddChild("lineChart");
  chart.SetAnchors({0, 0}, {1, 0});
  chart.SetPivot({0.5f, 0});
  chart.SetPosition({0, ChartTop()});
  chart.SetSize({-2 * Theme::Space::L, chartHeight});
  return chart.AddComponent<Engine::LineChart>();
}

WidgetPanelAnalyticsView& AnalyticsPanels::BuildWidgetPanelAnalytics(Engine::Node& parent) {
  Engine::LineChart& chart =
      BuildLineChartCard(parent, "WidgetPanelAnalyticsView", "statistics_title", kChartHeight);
  Engine::Node& card = *chart.GetNode().Parent();
  Engine::Button& more = PanelCard::TitleButton(card, "moreButton", "more");
  Whiten(more.GetNode());
  auto& view = card.AddComponent<WidgetPanelAnalyticsView>();
  // Both fields must be in place before the view's OnCreate runs, which throws without them.
  view.lineChart = &chart;
  view.moreButton = &more;
  return view;
}

}  // namespace Application::Core::View::Widgets::Analytics
