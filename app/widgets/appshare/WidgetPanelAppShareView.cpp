/*
 * Lays out the share card and runs the ShareApp action when its button is tapped. Build works out
 * its offsets from the top down, each resting on the one before, and only then creates the card
 * and its contents.
 */
#include "app/widgets/appshare/WidgetPanelAppShareView.h"

#include "app/infra/providers/ActionProvider.h"
#include "app/widgets/journal/PanelCard.h"
#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Widgets::AppShare {

namespace Theme = Engine::Theme;

void WidgetPanelAppShareView::OnShow() {
  // A panel without a button is accepted and simply does nothing.
  if (!shareButton) return;
  OwnWhileShown(shareButton->OnClick().Subscribe(
      [] { Infra::Providers::ActionProvider::ShareApp()->Execute(); }));
}

Engine::Node& WidgetPanelAppShareView::Build(Engine::Node& column) {
  const float kTextTop =
      Theme::Space::CardPadding + Journal::PanelCard::TitleHeight() + Theme::Space::S;
  // Measured against the column before the card exists, because the card's height and the button's
  // place both depend on how tall the message is.
  const float kTextHeight = Journal::PanelCard::TextHeight(column, "home_share_message", 120);
  const float kButtonTop = kTextTop + kTextHeight + Theme::Space::M;
  Engine::Node& card = Journal::PanelCard::Build(
      column, "WidgetPanelAppShareView",
      kButtonTop + Theme::PrimaryButtonHeight + Theme::Space::CardPadding);
  Journal::PanelCard::Title(card, "home_share_title");
  Journal::PanelCard::Text(card, "message", "home_share_message", kTextTop, kTextHeight);
  auto& view = card.AddComponent<WidgetPanelAppShareView>();
  view.shareButton = &Journal::PanelCard::PrimaryButton(card, "shareButton", "share", kButtonTop);
  return card;
}

}  // namespace Application::Core::View::Widgets::AppShare
