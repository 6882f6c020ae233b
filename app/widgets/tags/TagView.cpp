/*
 * Builds and updates a single tag chip. Create assembles the pill, the hidden dot and the label
 * and stores them in the view's fields; SetTag then fills in a tag and sizes the chip to its text.
 * SetSelected only recolours the parts and records the state, leaving the choice to the owner,
 * which listens through OnClick.
 */
#include "app/widgets/tags/TagView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine/Node.h"

namespace Application::Core::View::Widgets::Tags {
namespace {

namespace Theme = Engine::Theme;

constexpr float kDotSize = 16;
constexpr float kDotGap = 16;

}  // namespace

TagView& TagView::Create(Engine::Node& parent) {
  Engine::Node& chip = parent.AddChild("TagView");
  // Just the two side paddings for now, as there is no text yet; SetTag sets the real width.
  chip.SetSize({2 * Theme::ChipPadding, Theme::ChipHeight});
  auto& background = chip.AddComponent<Engine::Panel>(Theme::ChipOff, Theme::Radius::Pill);
  auto& button = chip.AddComponent<Engine::Button>();

  Engine::Node& dot = chip.AddChild("customIndicator");
  dot.SetAnchors({0, 0.5f}, {0, 0.5f});
  dot.SetPivot({0, 0.5f});
  dot.SetPosition({Theme::ChipPadding, 0});
  dot.SetSize({kDotSize, kDotSize});
  dot.AddComponent<Engine::Panel>(Theme::ChipOffText, Theme::Radius::Pill);
  dot.SetActive(false);

  Engine::Node& label = chip.AddChild("text");
  label.Stretch();
  auto& text = label.AddComponent<Engine::Label>("", Theme::Label, Theme::ChipOffText);
  text.SetWrap(false);
  text.SetEllipsis(true);
  text.SetVerticalAlignment(Engine::VerticalAlign::Middle);

  auto& view = chip.AddComponent<TagView>();
  view.button = &button;
  view.selectedImage = &background;
  view.text = &text;
  view.customIndicator = &dot;
  return view;
}

// Requires a non-null tag and throws otherwise. It does not touch the selected state, so a chip
// that is given another tag keeps its colours until SetSelected is called.
void TagView::SetTag(Domain::Tags::TagPtr tag, float maxWidth) {
  if (!tag) throw std::invalid_argument("TagView::SetTag needs a tag");
  tag_ = std::move(tag);
  GetNode().SetName(tag_->GetId());
  const bool custom = tag_->IsCustom();
  if (customIndicator) customIndicator->SetActive(custom);
  if (!text) return;
  text->SetText(tag_->Localize());
  // The label fills the chip between the paddings, after the dot when there is one.
  const float left = Theme::ChipPadding + (custom ? kDotSize + kDotGap : 0);
  Engine::Node& label = text->GetNode();
  label.SetAnchors({0, 0}, {1, 1});
  label.SetPivot({0, 0});
  label.SetPosition({left, 0});
  // The size is relative to the chip: the left inset and the right padding come off its width. For
  // a custom tag the inset is the padding plus 32, the dot's 16 and its gap of 16.
  label.SetSize({-(left + Theme::ChipPadding), 0});
  // Rounded up so that a width just short of the text never turns the last letter into "…".
  const float width = left + std::ceil(text->Measure(0).x) + Theme::ChipPadding;
  // A text measuring 80.2 counts as 81, so a custom chip is 113 wide plus both paddings. If
  // maxWidth is smaller it wins, and the label shrinks with the chip.
  GetNode().SetSize({std::min(width, maxWidth), Theme::ChipHeight});
}

void TagView::SetSelected(bool value) {
  isSelected_ = value;
  const Engine::Color textColor = value ? textSelectedColor : textUnselectedColor;
  if (selectedImage)
    selectedImage->SetFill(value ? backgroundSelectedColor : backgroundUnselectedColor);
  if (text) text->SetColor(textColor);
  if (customIndicator) {
    // The dot takes the text colour, so it stays visible against either background.
    if (auto* dot = customIndicator->GetComponent<Engine::Panel>()) dot->SetFill(textColor);
  }
}

Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> TagView::OnClick() const {
  // A chip without a button hands back a default observable instead of dereferencing null.
  if (!button) return {};
  return button->OnClick();
}

}  // namespace Application::Core::View::Widgets::Tags
