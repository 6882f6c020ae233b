/*
 * Builds the two home learning cards from one shared template. BuildPanel stacks a title row and a
 * text label inside a card, then adds the view component and fills its fields with the label, the
 * button and callbacks to the providers. The view works only through those fields, so they must be
 * set before it is shown. A press on the button travels back through the view's open callback to
 * LearningPanels::Open, which navigates to the item.
 */
#include "app/widgets/learnings/LearningPanels.h"

#include <algorithm>

#include "app/infra/providers/ActionProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/widgets/journal/PanelCard.h"
#include "app/widgets/learnings/WidgetPanelLearningView.h"
#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/TextSystem.h"
#include "platform/engine/Theme.h"
#include "platform/engine/widgets/LayoutElement.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"

namespace Application::Core::View::Widgets::Learnings {
namespace {

namespace Theme = Engine::Theme;
using Infra::Providers::ActionProvider;
using Morvane::Localizations::Localizable;

// Used twice, as the width of the button and as the width taken off the title, so the two meet
// without overlapping. Change both uses together.
constexpr float kMoreWidth = 280;

// The card starts with no size of its own; its layout group stacks the children with padding and
// spacing and fits the card's height to them.
Engine::Node& AddCard(Engine::Node& column, const char* name) {
  Engine::Node& card = column.AddChild(name);
  card.SetSize({0, 0});
  card.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Card)
      .SetShadow(Theme::CardShadow);
  auto& layout = card.AddComponent<Engine::VerticalLayoutGroup>();
  layout.SetPadding(Engine::Insets::All(Theme::Space::CardPadding));
  layout.SetSpacing(Theme::Space::S);
  layout.SetFitHeight(true);
  return card;
}

// The Heading at the left of a touch-high row and the "more" text button at its right.
Engine::Button& AddTitleRow(Engine::Node& card, const char* titleKey) {
  Engine::Node& row = card.AddChild("titleRow");
  // A larger text size may wrap the title onto a second line, as on the other cards.
  row.SetSize({0, std::max(Theme::MinTouchTarget, Journal::PanelCard::TitleHeight())});
  Engine::Node& title = row.AddChild("title");
  title.SetAnchors({0, 0}, {1, 1});
  title.SetPivot({0, 0.5f});
  // With the anchors stretched over the row, the size is a difference from the row's width: a row
  // 1000 wide leaves the title 720, and the button takes the last 280.
  title.SetSize({-kMoreWidth, 0});
  auto& label = title.AddComponent<Engine::Label>("", Theme::Heading, Theme::Ink);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  // At normal text size the title stays on one line and is cut with an ellipsis; only an enlarged
  // scale lets it wrap.
  label.SetWrap(Engine::TextSystem::Scale() > 1);
  label.SetEllipsis(true);
  title.AddComponent<Localizable>(titleKey);

  Engine::Node& more = row.AddChild("moreButton");
  // Anchored to the right edge over the full height, so the whole height of the row takes the
  // touch and not just the caption.
  more.SetAnchors({1, 0}, {1, 1});
  more.SetPivot({1, 0.5f});
  more.SetSize({kMoreWidth, 0});
  auto& button = more.AddComponent<Engine::Button>();
  Engine::Node& text = more.AddChild("text");
  text.Stretch();
  auto& caption = text.AddComponent<Engine::Label>("", Theme::Label, Theme::TideText);
  caption.SetAlignment(Engine::TextAlign::End);
  caption.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  caption.SetWrap(false);
  text.AddComponent<Localizable>("more", Morvane::Localizations::TextFormat::Title);
  return button;
}

// View must offer the fields assigned below; both panel views get them from
// WidgetPanelLearningView.
template <typename View>
Engine::Node& BuildPanel(Engine::Node& column, const char* name, const char* titleKey,
                         const char* textName, Theme::TextStyle style) {
  Engine::Node& card = AddCard(column, name);
  Engine::Button& more = AddTitleRow(card, titleKey);
  Engine::Node& text = card.AddChild(textName);
  auto& label = text.AddComponent<Engine::Label>("", style, Theme::Ink);
  // The text's length differs from day to day, so its height has to follow the text for the card
  // to fit around it.
  text.AddComponent<Engine::LayoutElement>().fitText = true;

  auto& view = card.AddComponent<View>();
  view.learnText = &label;
  view.moreButton = &more;
  // The providers are asked at each call and not once at build time, so nothing fetched here is
  // kept in the card.
  view.getOwnLearnings = [] { return ActionProvider::GetOwnLearnings()->Execute(); };
  view.addLearning = [](Domain::Learnings::LearningType type) {
    return ActionProvider::AddLearning()->Execute(type);
  };
  view.open = [](const Domain::Learnings::LearningPtr& learning) {
    LearningPanels::Open(learning);
  };
  return card;
}

}  // namespace

Engine::Node& LearningPanels::BuildWidgetPanelLearning(Engine::Node& column) {
  return BuildPanel<WidgetPanelLearningView>(column, "WidgetPanelLearningView",
                                             "home_learning_title", "learnText", Theme::Body);
}

// No flag is passed for quotes: the constructor of WidgetPanelQuoteView sets onlyQuotes itself.
Engine::Node& LearningPanels::BuildWidgetPanelQuote(Engine::Node& column) {
  return BuildPanel<WidgetPanelQuoteView>(column, "WidgetPanelQuoteView", "home_quote_title",
                                          "quoteText", Theme::Quote);
}

void LearningPanels::Open(const Domain::Learnings::LearningPtr& learning) {
  // A null learning opens nothing; its type is needed below to choose the screen.
  if (!learning) return;
  Infra::Providers::NavigationProvider::Learning(
      Domain::Learnings::LearningTypeName(learning->GetType()), learning);
}

}  // namespace Application::Core::View::Widgets::Learnings
