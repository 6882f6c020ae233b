/*
 * Appends the rows of the home page to a column node that the caller supplies, in the order the
 * functions are called. Text rows start with an empty label, filled through a localization key or
 * by a view component, and cards take their height from the rows inside them. Where a view
 * component needs a button or label, the two are joined here by a plain pointer, so both must stay
 * in the tree together. No state is kept between calls; only the volume slider is handed back, for
 * the caller to wire.
 */
#include "app/screens/home/HomeCards.h"

#include <algorithm>

#include "app/meta/shared/ButtonFeedback.h"
#include "app/widgets/analytics/AnalyticsPanels.h"
#include "app/widgets/appshare/WidgetPanelAppShareView.h"
#include "app/widgets/community/WidgetCommunityView.h"
#include "app/widgets/counter/CounterPanelLayout.h"
#include "app/widgets/daily/DailyTodosLayout.h"
#include "app/widgets/greetings/WidgetGreetingsView.h"
#include "app/widgets/journal/JournalPanels.h"
#include "app/widgets/learnings/LearningPanels.h"
#include "app/widgets/safetyplan/WidgetPanelSafetyPlanView.h"
#include "app/widgets/tidewellbutton/TidewellButtonView.h"
#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/TextSystem.h"
#include "platform/engine/Theme.h"
#include "platform/engine/widgets/LayoutElement.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"
#include "platform/engine/widgets/Slider.h"

namespace Application::Core::View::Screens::Home {
namespace {

namespace Theme = Engine::Theme;
using Morvane::Localizations::Localizable;

// Used for the icon's square and again for the text's left edge in AddUrgeButton, so a larger icon
// pushes the words to the right instead of covering them.
constexpr float kUrgeIconSize = 112;
constexpr float kSliderHeight = 96;

// A null key leaves the label empty and adds no Localizable, for callers whose text comes from
// elsewhere. The fitText flag lets the row's height follow the text, so long translations are not
// held to a fixed height.
Engine::Node& AddText(Engine::Node& column, const char* name, const char* key,
                      Theme::TextStyle style, Engine::Color color) {
  Engine::Node& node = column.AddChild(name);
  node.AddComponent<Engine::Label>("", style, color);
  if (key != nullptr) node.AddComponent<Localizable>(key);
  node.AddComponent<Engine::LayoutElement>().fitText = true;
  return node;
}

// A Surface card whose height follows its rows.
Engine::Node& AddCard(Engine::Node& column, const char* name) {
  Engine::Node& card = column.AddChild(name);
  // The zero size is only a start: the column gives the width and SetFitHeight the height.
  card.SetSize({0, 0});
  auto& panel = card.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Card);
  panel.SetShadow(Theme::CardShadow);
  auto& layout = card.AddComponent<Engine::VerticalLayoutGroup>();
  layout.SetPadding(Engine::Insets::All(Theme::Space::CardPadding));
  layout.SetSpacing(Theme::Space::M);
  layout.SetFitHeight(true);
  return card;
}

}  // namespace

void HomeCards::AddGreeting(Engine::Node& column) {
  // No key is passed because WidgetGreetingsView writes the text itself, through the label it is
  // given below. GetComponent finds that label because AddText has just added it to this node.
  Engine::Node& node = AddText(column, "WidgetGreetingsView", nullptr, Theme::Title, Theme::Ink);
  node.AddComponent<Widgets::Greetings::WidgetGreetingsView>().greetingsText =
      node.GetComponent<Engine::Label>();
}

void HomeCards::AddUrgeButton(Engine::Node& column) {
  Engine::Node& node = column.AddChild("TidewellButtonView");
  // Larger text may take two lines, and the button grows to hold them.
  const float height =
      Engine::TextSystem::Scale() <= 1
          ? Theme::UrgeButtonHeight
          : std::max(Theme::UrgeButtonHeight,
                     Engine::TextSystem::LinesHeight(Theme::Title, 2) + 2 * Theme::Space::M);
  node.SetSize({0, height});
  node.AddComponent<Engine::Panel>(Theme::SeaDeep, Theme::Radius::Card)
      .SetShadow(Theme::CardShadow);
  auto& button = node.AddComponent<Engine::Button>();
  node.AddComponent<Meta::Shared::ButtonFeedback>();

  Engine::Node& icon = node.AddChild("icon");
  // Anchor and pivot are both at the middle of the left edge, so the icon starts XL in from that
  // edge and stays centred however tall the button grows.
  icon.SetAnchor({0, 0.5f});
  icon.SetPivot({0, 0.5f});
  icon.SetPosition({Theme::Space::XL, 0});
  icon.SetSize({kUrgeIconSize, kUrgeIconSize});
  icon.AddComponent<Engine::Image>("pictures/wave.svg", Theme::White);

  // The text starts after the left margin, the 112 unit icon and a gap of L. As the label
  // stretches with its parent, its width is given as a reduction: taking off textLeft + XL while
  // starting at textLeft leaves exactly XL free on the right.
  const float textLeft = Theme::Space::XL + kUrgeIconSize + Theme::Space::L;
  Engine::Node& text = node.AddChild("label");
  text.SetAnchors({0, 0}, {1, 1});
  text.SetPivot({0, 0.5f});
  text.SetPosition({textLeft, 0});
  text.SetSize({-(textLeft + Theme::Space::XL), 0});
  auto& label = text.AddComponent<Engine::Label>("", Theme::Title, Theme::White);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  text.AddComponent<Localizable>("home_urge_button");

  node.AddComponent<Widgets::TidewellButton::TidewellButtonView>().tidewellButton = &button;
}

// Each call adds to the same column, so the order of these lines is the order on the page. The
// column must have its width before this runs, since panels size their insides from it while being
// built.
void HomeCards::AddPanels(Engine::Node& column) {
  Widgets::Counter::CounterPanelLayout::BuildCounterPanel(column);
  Widgets::Daily::DailyTodosLayout::BuildDailyTodosPanel(column);
  Widgets::SafetyPlan::WidgetPanelSafetyPlanView::Build(column);
  Widgets::Journal::JournalPanels::BuildWidgetPanelJournal(column);
  Widgets::Analytics::AnalyticsPanels::BuildWidgetPanelAnalytics(column);
  Widgets::Learnings::LearningPanels::BuildWidgetPanelLearning(column);
  Widgets::Learnings::LearningPanels::BuildWidgetPanelQuote(column);
  Widgets::AppShare::WidgetPanelAppShareView::Build(column);
}

void HomeCards::AddCommunity(Engine::Node& column,
                             std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics) {
  Engine::Node& card = AddCard(column, "WidgetCommunityView");
  // The button sits on the card itself, so a tap anywhere on it counts; the "link" row below is
  // plain text without a button of its own.
  auto& button = card.AddComponent<Engine::Button>();
  card.AddComponent<Meta::Shared::ButtonFeedback>();
  AddText(card, "title", "home_community_title", Theme::Heading, Theme::Ink);
  AddText(card, "message", "home_community_message", Theme::Body, Theme::InkSoft);
  AddText(card, "link", "home_community_link", Theme::Label, Theme::Tide);

  auto& view = card.AddComponent<Widgets::Community::WidgetCommunityView>();
  view.button = &button;
  view.analyticsService = std::move(analytics);
}

// Returns the slider so that the caller can connect it to the stored volume; nothing here reads or
// saves a value.
Engine::Slider& HomeCards::AddVolume(Engine::Node& column) {
  Engine::Node& card = AddCard(column, "volume");
  AddText(card, "title", "home_volume", Theme::Heading, Theme::Ink);
  Engine::Node& node = card.AddChild("soundSlider");
  // Unlike the text rows, the slider has no text to take a height from, so it needs a fixed one.
  node.SetSize({0, kSliderHeight});
  // The upper end of 10 must match HomeView2::kSliderScale, which divides the value to get a
  // volume: 4 becomes 0.4 and 10 becomes 1. The starting 0 is a placeholder until
  // HomeView2::SetVolume puts the stored volume on the slider.
  auto& slider = node.AddComponent<Engine::Slider>(0.0f, 10.0f, 0.0f);
  // Whole steps: a drag stores at most eleven values instead of one per frame.
  slider.SetWholeNumbers(true);
  return slider;
}

}  // namespace Application::Core::View::Screens::Home
