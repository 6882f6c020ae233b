/*
 * Lays out the statistics screen and connects it to StatisticsView. Build() adds the page, the
 * chip rows, the two chart cards and the dock from top to bottom, keeps pointers to the parts that
 * react or change, and hands them to the view at the end. No figures are filled in here: the
 * charts and the entries count get their content from StatisticsView, and the pie's node then
 * follows its legend through PieChartHeight.
 */
#include "app/screens/statistics/StatisticsScene.h"

#include <algorithm>
#include <vector>

#include "app/screens/statistics/PieChartHeight.h"
#include "app/screens/statistics/StatisticsView.h"
#include "app/widgets/analytics/AnalyticsPanels.h"
#include "app/widgets/dock/WidgetDockLayout.h"
#include "app/widgets/journal/PanelCard.h"
#include "app/widgets/journal/ScreenPage.h"
#include "app/widgets/tags/TagView.h"
#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/TextSystem.h"
#include "platform/engine/Theme.h"
#include "platform/engine/widgets/LayoutElement.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"
#include "platform/engine/widgets/PieChart.h"

namespace Application::Core::View::Screens::Statistics {
namespace {

namespace Theme = Engine::Theme;
using Widgets::Journal::PanelCard;
using Widgets::Journal::ScreenPage;
using Widgets::Tags::TagView;

constexpr float kLineChartHeight = 620;
constexpr float kEntriesHeight = 56;

// A row of equally wide chips; each chip's caption is the text of its key.
std::vector<TagView*> AddChipRow(Engine::Node& column, const char* name,
                                 const std::vector<std::pair<const char*, const char*>>& chips) {
  Engine::Node& row = column.AddChild(name);
  row.SetSize({column.RectSize().x, Theme::ChipHeight});
  auto& layout = row.AddComponent<Engine::HorizontalLayoutGroup>();
  layout.SetSpacing(Theme::Space::M);
  layout.SetChildAlignment(Engine::LayoutAlign::Stretch);
  // The column's width less both screen margins and the gaps between chips, shared equally: three
  // chips lose two gaps, two chips lose one. The list must not be empty, because its size is the
  // divisor.
  const float width = (column.RectSize().x - 2 * Theme::Space::ScreenMargin -
                       (chips.size() - 1) * Theme::Space::M) /
                      chips.size();
  // The chips come back in the order of the list; Build() picks them by index and relies on that.
  std::vector<TagView*> views;
  for (const auto& [chipName, key] : chips) {
    TagView& chip = TagView::Create(row);
    chip.GetNode().SetName(chipName);
    chip.GetNode().SetSize({width, Theme::ChipHeight});
    Engine::Label* label = chip.text;
    label->SetAlignment(Engine::TextAlign::Center);
    label->GetNode().AddComponent<Morvane::Localizations::Localizable>(
        key, Morvane::Localizations::TextFormat::Title);
    views.push_back(&chip);
  }
  return views;
}

// A card that fits its entries count and a pie whose node grows with its legend.
Engine::PieChart& AddPieCard(Engine::Node& column, Engine::Label*& entries) {
  // The height of 0 is only a start. The fitting layout group below sets it from the children, so
  // the card grows when the pie's legend does.
  Engine::Node& card = PanelCard::Build(column, "pieCard", 0);
  auto& layout = card.AddComponent<Engine::VerticalLayoutGroup>();
  layout.SetPadding(Engine::Insets::All(Theme::Space::CardPadding));
  layout.SetSpacing(Theme::Space::M);
  layout.SetFitHeight(true);

  Engine::Node& count = card.AddChild("pieChartEntries");
  // Up to a text scale of 1 the line is 56 high. Above that it takes the measured height of one
  // heading line if that is more than 56, so enlarged text has room and the line never gets lower
  // than usual.
  count.SetSize(
      {0, Engine::TextSystem::Scale() > 1
              ? std::max(kEntriesHeight, Engine::TextSystem::LinesHeight(Theme::Heading, 1))
              : kEntriesHeight});
  entries = &count.AddComponent<Engine::Label>("", Theme::Heading, Theme::Ink);
  entries->SetWrap(false);
  entries->SetEllipsis(true);

  Engine::Node& pie = card.AddChild("pieChart");
  auto& chart = pie.AddComponent<Engine::PieChart>();
  auto& height = pie.AddComponent<PieChartHeight>();
  height.pieChart = &chart;
  height.layoutElement = &pie.AddComponent<Engine::LayoutElement>();
  // Gives the first layout a usable height before PieChartHeight has had an update: with no
  // entries yet it is 560 + 48 = 608, and each legend line adds to it later. The chart pointer has
  // to be set before this call for its entries to be counted.
  height.layoutElement->preferredHeight = height.Height();
  return chart;
}

}  // namespace

void StatisticsScene::Build(Engine::Node& root) {
  Engine::Node& view = ScreenPage::Build(root, "StatisticsView");
  ScreenPage::Title(view, "statistics_title", false);
  Engine::Button& share = ScreenPage::IconButton(view, "shareButton", "pictures/share.svg", 1);
  Engine::Node& column = ScreenPage::Column(view, Theme::DockHeight);

  auto periods = AddChipRow(column, "periods",
                            {{"last7DaysButton", "statistics_last_7_days"},
                             {"last30DaysButton", "statistics_last_30_days"},
                             {"last90DaysButton", "statistics_last_90_days"}});
  Engine::LineChart& line = Widgets::Analytics::AnalyticsPanels::BuildLineChartCard(
      column, "lineChartCard", "statistics_difficulty", kLineChartHeight);
  auto kinds = AddChipRow(
      column, "kinds",
      {{"feelingsButton", "statistics_feelings"}, {"concernsButton", "statistics_concerns"}});
  Engine::Label* entries = nullptr;
  Engine::PieChart& pie = AddPieCard(column, entries);
  Widgets::Dock::WidgetDockLayout::Build(view);

  auto& statistics = view.AddComponent<StatisticsView>();
  // StatisticsView::OnCreate() throws if one of these fields other than shareButton is null, so a
  // part added to that check must be set here too. The indices follow the order of the chip lists
  // above: periods[0] is 7 days, kinds[0] is feelings.
  statistics.shareButton = &share;
  statistics.lineChart = &line;
  statistics.pieChart = &pie;
  statistics.pieChartEntries = entries;
  statistics.last7DaysButton = periods[0];
  statistics.last30DaysButton = periods[1];
  statistics.last90DaysButton = periods[2];
  statistics.feelingsButton = kinds[0];
  statistics.concernsButton = kinds[1];
}

void StatisticsScene::Register() {
  Engine::SceneRegistry::Register(kName, &StatisticsScene::Build);
}

}  // namespace Application::Core::View::Screens::Statistics
