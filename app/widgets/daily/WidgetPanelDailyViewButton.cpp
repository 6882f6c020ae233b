/*
 * Builds a to-do row and switches it between its two looks. The icon and the tick share one spot
 * and SetCompleted shows one of them at a time, while the stripe and the text stay and change
 * colour. Create assigns the view's pointers and leaves the row as still to do; the owner then
 * sets the real state and listens to OnClick.
 */
#include "app/widgets/daily/WidgetPanelDailyViewButton.h"

#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Node.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Widgets::Daily {
namespace {

namespace Theme = Engine::Theme;

constexpr float kLineWidth = 12;
constexpr float kIconSize = 64;
constexpr float kIconLeft = kLineWidth + Theme::Space::L;
// From the left come the stripe, a space, the icon, a space and the text, which therefore starts
// at 12 + 64 = 76 plus two spaces of L.
constexpr float kTextLeft = kIconLeft + kIconSize + Theme::Space::L;

// Used for both the icon and the tick, which is what puts them in the same place.
Engine::Node& AddMark(Engine::Node& row, const char* name) {
  Engine::Node& mark = row.AddChild(name);
  mark.SetAnchor({0, 0.5f});
  mark.SetPivot({0, 0.5f});
  mark.SetPosition({kIconLeft, 0});
  mark.SetSize({kIconSize, kIconSize});
  return mark;
}

}  // namespace

WidgetPanelDailyViewButton& WidgetPanelDailyViewButton::Create(Engine::Node& parent,
                                                               const char* iconSource,
                                                               const char* textKey) {
  Engine::Node& row = parent.AddChild("button");
  row.Stretch();
  auto& button = row.AddComponent<Engine::Button>();

  Engine::Node& stripe = row.AddChild("line");
  stripe.SetAnchors({0, 0}, {0, 1});
  stripe.SetPivot({0, 0.5f});
  // The height is relative to the row: the stripe is Space::L shorter, half of that at each end.
  stripe.SetSize({kLineWidth, -Theme::Space::L});
  auto& line = stripe.AddComponent<Engine::Panel>(Theme::ToDo, Theme::Radius::Pill);

  auto& icon = AddMark(row, "icon").AddComponent<Engine::Image>(iconSource, Theme::ToDo);
  Engine::Node& tick = AddMark(row, "tick");
  tick.AddComponent<Engine::Image>("pictures/check.svg", Theme::Done);

  Engine::Node& caption = row.AddChild("text");
  caption.SetAnchors({0, 0}, {1, 1});
  caption.SetPivot({0, 0});
  caption.SetPosition({kTextLeft, 0});
  // The text is shifted right by kTextLeft and narrowed by as much, so its right edge stays on the
  // row's.
  caption.SetSize({-kTextLeft, 0});
  auto& text = caption.AddComponent<Engine::Label>("", Theme::Label, Theme::ToDo);
  text.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  text.SetWrap(false);
  text.SetEllipsis(true);
  caption.AddComponent<Morvane::Localizations::Localizable>(
      textKey, Morvane::Localizations::TextFormat::Title);

  auto& view = row.AddComponent<WidgetPanelDailyViewButton>();
  view.icon = &icon;
  view.line = &line;
  view.tick = &tick;
  view.button = &button;
  view.text = &text;
  // This must follow the assignments above, as SetCompleted skips null pointers; without it the
  // icon and the tick would lie on top of each other.
  view.SetCompleted(false);
  return view;
}

void WidgetPanelDailyViewButton::SetCompleted(bool value) {
  completed_ = value;
  const Engine::Color color = value ? Theme::Done : Theme::ToDo;
  if (line) line->SetFill(color);
  if (text) text->SetColor(color);
  if (icon) {
    icon->SetTint(color);
    icon->GetNode().SetActive(!value);
  }
  if (tick) tick->SetActive(value);
}

Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> WidgetPanelDailyViewButton::OnClick()
    const {
  if (!button) return {};
  return button->OnClick();
}

}  // namespace Application::Core::View::Widgets::Daily
