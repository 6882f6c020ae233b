#pragma once

#include "app/domain/tags/Tag.h"
#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Theme.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Widgets::Tags {

// One tag chip: a fully rounded pill with the tag's label, dark when selected and light when
// not, with a small dot before the text for the user's own tags. The chip's node takes the
// tag's id as its name, so tests and scripts tap "gender_female" or "age_25-34".
//
// It only shows a tag and reports taps; what a tap means is up to the list that holds it.
class TagView : public Engine::Component {
 public:
  // Builds an unselected chip with no tag as the last child of `parent` (the chip template).
  static TagView& Create(Engine::Node& parent);

  // Template fields.
  Engine::Button* button = nullptr;
  Engine::Panel* selectedImage = nullptr;
  Engine::Label* text = nullptr;
  Engine::Node* customIndicator = nullptr;
  Engine::Color textSelectedColor = Engine::Theme::ChipOnText;
  Engine::Color textUnselectedColor = Engine::Theme::ChipOffText;
  Engine::Color backgroundSelectedColor = Engine::Theme::ChipOn;
  Engine::Color backgroundUnselectedColor = Engine::Theme::ChipOff;

  // Shows the tag: its label, the custom dot when it is a custom tag, and a width that fits the
  // text, up to `maxWidth` (a longer label ends in "…").
  void SetTag(Domain::Tags::TagPtr tag, float maxWidth = 1e9f);
  const Domain::Tags::TagPtr& GetTag() const { return tag_; }
  void SetSelected(bool value);
  bool IsSelected() const { return isSelected_; }
  Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> OnClick() const;

 private:
  Domain::Tags::TagPtr tag_;
  bool isSelected_ = false;
};

}  // namespace Application::Core::View::Widgets::Tags
