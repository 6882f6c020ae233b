/*
 * Puts the counter card together: a titled PanelCard with a "more" button, a counter from
 * WidgetCounterLayout inside it, and a panel component that receives the button. The harm time and
 * the navigation are passed as lambdas, so their providers are called when a lambda runs and not
 * while the card is built.
 */
#include "app/widgets/counter/CounterPanelLayout.h"

#include "app/infra/providers/ActionProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/widgets/counter/WidgetCounterLayout.h"
#include "app/widgets/counter/WidgetCounterView.h"
#include "app/widgets/counter/WidgetPanelCounterView.h"
#include "app/widgets/journal/PanelCard.h"
#include "platform/engine/Node.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Widgets::Counter {
namespace {

namespace Theme = Engine::Theme;
using Journal::PanelCard;

constexpr float kPad = Theme::Space::CardPadding;
// Gives both the card's height and the counter's y, so the counter keeps kPad below it.
float BelowTitle() { return kPad + PanelCard::TitleHeight() + Theme::Space::M; }
constexpr float kCounterHeight = 200;
constexpr float kMoreSpace = 240;

}  // namespace

WidgetPanelCounterView& CounterPanelLayout::BuildCounterPanel(Engine::Node& parent) {
  Engine::Node& card =
      PanelCard::Build(parent, "WidgetPanelCounterView", BelowTitle() + kCounterHeight + kPad);
  PanelCard::Title(card, "counter_title", kMoreSpace);
  Engine::Button& more = PanelCard::TitleButton(card, "moreButton", "more");

  // The counter gets the card's width less the padding on both sides, so the card must already
  // have its width here.
  WidgetCounterView& counter =
      WidgetCounterLayout::Build(card, card.RectSize().x - 2 * kPad, false);
  counter.GetNode().SetPosition({kPad, BelowTitle()});
  counter.getHarmTime = [] { return Infra::Providers::ActionProvider::GetHarmTime()->Execute(); };

  auto& panel = card.AddComponent<WidgetPanelCounterView>();
  panel.moreButton = &more;
  panel.openCounter = [] { Infra::Providers::NavigationProvider::Counter(); };
  return panel;
}

}  // namespace Application::Core::View::Widgets::Counter
