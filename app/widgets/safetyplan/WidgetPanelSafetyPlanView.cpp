/*
 * Adds a card to a home column that leads to the safety plan, but only when the stored plan is
 * empty. Build works out the offsets from top to bottom, creates the card with the resulting
 * height and hands the button to the view, which connects it to navigation on each show.
 */
#include "app/widgets/safetyplan/WidgetPanelSafetyPlanView.h"

#include "app/domain/safetyplan/SafetyPlanRepository.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/widgets/journal/PanelCard.h"
#include "platform/engine/Node.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Widgets::SafetyPlan {

namespace Theme = Engine::Theme;

void WidgetPanelSafetyPlanView::OnShow() {
  if (!startButton) return;
  OwnWhileShown(
      startButton->OnClick().Subscribe([] { Infra::Providers::NavigationProvider::SafetyPlan(); }));
}

// Returns null and adds nothing to the column when the plan has entries, so callers must check the
// result. The plan is read only here; a card already built does not remove itself.
Engine::Node* WidgetPanelSafetyPlanView::Build(Engine::Node& column) {
  // An unreadable plan was kept aside; inviting to write one again is still right.
  if (!Domain::SafetyPlan::SafetyPlanRepository().Get().IsEmpty()) return nullptr;
  const float kTextTop =
      Theme::Space::CardPadding + Journal::PanelCard::TitleHeight() + Theme::Space::S;
  // The height is measured rather than fixed because the translated text varies in length.
  // Everything below builds on it: a text 40 taller moves both the button and the card's bottom
  // edge down by 40.
  const float kTextHeight =
      Journal::PanelCard::TextHeight(column, "safety_plan_card_text", 3 * 40 * 1.4f);
  const float kButtonTop = kTextTop + kTextHeight + Theme::Space::M;
  Engine::Node& card = Journal::PanelCard::Build(
      column, "WidgetPanelSafetyPlanView",
      kButtonTop + Theme::PrimaryButtonHeight + Theme::Space::CardPadding);
  Journal::PanelCard::Title(card, "safety_plan_card_title");
  Journal::PanelCard::Text(card, "message", "safety_plan_card_text", kTextTop, kTextHeight);
  auto& view = card.AddComponent<WidgetPanelSafetyPlanView>();
  view.startButton = &Journal::PanelCard::PrimaryButton(card, "startButton",
                                                        "safety_plan_card_button", kButtonTop);
  return &card;
}

}  // namespace Application::Core::View::Widgets::SafetyPlan
