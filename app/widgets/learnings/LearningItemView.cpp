/*
 * Builds a learning's card and fills in its date and title. Build creates the whole node tree and
 * hands the component pointers to its labels and button; the setters then write through those
 * pointers, and OnOpen exposes the card's clicks. The date is composed from localised parts when
 * it is set, while the "open" caption is bound to its key.
 */
#include "app/widgets/learnings/LearningItemView.h"

#include <stdexcept>

#include "app/meta/shared/ButtonFeedback.h"
#include "app/screens/track/DateWords.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Theme.h"
#include "platform/engine/widgets/LayoutElement.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"

namespace Application::Core::View::Widgets::Learnings {
namespace {

namespace Theme = Engine::Theme;
using Screens::Track::DateWords;

Engine::Label& AddText(Engine::Node& card, const char* name, Theme::TextStyle style,
                       Engine::Color color) {
  Engine::Node& node = card.AddChild(name);
  auto& label = node.AddComponent<Engine::Label>("", style, color);
  // Lets the layout element take its size from the text, since the node is given none of its own.
  node.AddComponent<Engine::LayoutElement>().fitText = true;
  return label;
}

}  // namespace

LearningItemView& LearningItemView::Build(Engine::Node& parent, const std::string& name,
                                          bool large) {
  Engine::Node& card = parent.AddChild(name);
  // No size is given because the parent's layout group and the fit-height setting below are to
  // supply it.
  card.SetSize({0, 0});
  card.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Card)
      .SetShadow(Theme::CardShadow);
  auto& layout = card.AddComponent<Engine::VerticalLayoutGroup>();
  layout.SetPadding(Engine::Insets::All(large ? Theme::Space::CardPadding : Theme::Space::L));
  layout.SetSpacing(large ? Theme::Space::M : Theme::Space::S);
  layout.SetFitHeight(true);
  // The button sits on the card node itself, so the whole card opens the item; openText below is
  // only a caption.
  auto& button = card.AddComponent<Engine::Button>();
  card.AddComponent<Meta::Shared::ButtonFeedback>().scalePercent = 98;

  auto& view = card.AddComponent<LearningItemView>();
  view.openButton = &button;
  view.dateText = &AddText(card, "dateText", Theme::Caption, Theme::InkSoft);
  view.messageText = &AddText(card, "messageText", large ? Theme::Title : Theme::Body, Theme::Ink);
  Engine::Label& open = AddText(card, "openText", Theme::Label, Theme::Tide);
  open.SetAlignment(Engine::TextAlign::End);
  open.GetNode().AddComponent<Morvane::Localizations::Localizable>("learnings_open");
  return view;
}

std::string LearningItemView::DateText(const Morvane::Utils::DateTime& date) {
  // TwoDigitDay yields a localisation key, not the digits, so it goes through GetText, while the
  // weekday and month are used as returned. A Monday on 5 March is joined as "Monday" + ", " +
  // "05" + " " + "March".
  return DateWords::Weekday(date) + ", " +
         Morvane::Localizations::LocalizationService::GetText(DateWords::TwoDigitDay(date)) + " " +
         DateWords::Month(date);
}

void LearningItemView::SetDate(const Morvane::Utils::DateTime& date) {
  // The label gets finished text, so after a language change SetDate has to be called again to
  // translate it. It needs dateText to be set, which Build does.
  dateText->SetText(DateText(date));
}

void LearningItemView::SetMessage(const std::string& text) { messageText->SetText(text); }

Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> LearningItemView::OnOpen() const {
  // Unlike the setters, this checks its field and throws, so a card without a button fails at the
  // subscription.
  if (!openButton) throw std::logic_error("LearningItemView has no open button");
  return openButton->OnClick();
}

}  // namespace Application::Core::View::Widgets::Learnings
