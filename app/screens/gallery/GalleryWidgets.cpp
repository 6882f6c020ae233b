/*
 * Turns a finished gallery view into a scrolling page and then makes the added widgets respond.
 * Build attaches the component, moves the existing content under the page and lets the section
 * builders fill the component's pointers; it expects the core elements and the dock to be in the
 * view already. OnShow subscribes to whichever widgets are set, and the handlers write to the
 * status line, the volume text or the rain.
 */
#include "app/screens/gallery/GalleryWidgets.h"

#include <cmath>
#include <string>

#include "app/screens/gallery/GalleryWidgetSections.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Theme.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"
#include "platform/engine/widgets/ParticleEmitter.h"
#include "platform/engine/widgets/ScrollRectAdvanced.h"
#include "platform/engine/widgets/Slider.h"
#include "platform/engine/widgets/TextInput.h"
#include "platform/engine/widgets/Toggle.h"

namespace Application::Core::View::Screens::Gallery {

namespace Theme = Engine::Theme;
using Engine::Node;

namespace {

// The height of the core elements' part of the page (down to the dock's top).
constexpr float kCoreHeight = 1720;

// The scroll area covers the view less the dock's height, and the page hangs from its top with a
// height that the column fits to its content. The page has to be a direct child, as Build gets the
// scroll node back through Parent().
Node& MakeScrollPage(Node& view) {
  Node& scroll = view.AddChild("galleryScroll");
  scroll.SetAnchors({0, 0}, {1, 1});
  scroll.SetSize({0, -Theme::DockHeight});
  scroll.AddComponent<Engine::ScrollRectAdvanced>();
  Node& page = scroll.AddChild("galleryPage");
  page.SetAnchors({0, 0}, {1, 0});
  page.SetSize({0, 0});
  auto& column = page.AddComponent<Engine::VerticalLayoutGroup>();
  column.SetFitHeight(true);
  column.SetPadding({0, 0, 0, Theme::Space::XXL});
  return page;
}

// The core part keeps its hand-placed rectangles: it only changes parent.
void MoveCoreInto(Node& view, Node& page, Node& scroll) {
  Node& core = page.AddChild("galleryCore");
  core.SetSize({0, kCoreHeight});
  std::vector<Node*> moving;
  // Collected first, because SetParent changes the child list being walked. The scroll node is
  // left out since it contains `core`, and the dock so that it does not scroll.
  for (const auto& child : view.Children()) {
    if (child.get() != &scroll && child->Name() != "dock") moving.push_back(child.get());
  }
  for (Node* child : moving) child->SetParent(core);
}

}  // namespace

void GalleryWidgets::Build(Node& view) {
  auto& widgets = view.AddComponent<GalleryWidgets>();
  Node& page = MakeScrollPage(view);
  Node& scroll = *page.Parent();
  MoveCoreInto(view, page, scroll);
  // The scroll node was added after the dock, so the dock is moved back to the last place.
  if (Node* dock = view.Find("dock")) dock->SetSiblingIndex(view.Children().size() - 1);
  Node& section = page.AddChild("galleryWidgets");
  auto& column = section.AddComponent<Engine::VerticalLayoutGroup>();
  column.SetPadding(Engine::Insets::Symmetric(Theme::Space::ScreenMargin, 0));
  column.SetSpacing(Theme::Space::BetweenCards);
  column.SetFitHeight(true);
  GalleryWidgetSections::Controls(section, widgets);
  GalleryWidgetSections::Inputs(section, widgets);
  GalleryWidgetSections::Chips(section, widgets);
  GalleryWidgetSections::Charts(section, widgets);
  GalleryWidgetSections::Grid(section);
  GalleryWidgetSections::Pager(section);
  GalleryWidgetSections::Rain(section, widgets);
}

void GalleryWidgets::OnShow() {
  if (toggle) {
    OwnWhileShown(toggle->OnValueChanged().Subscribe([this](bool on) {
      if (status) status->SetText(on ? "Toggle on" : "Toggle off");
    }));
  }
  if (slider) {
    OwnWhileShown(slider->OnValueChanged().Subscribe([this](float value) {
      if (volumeText) volumeText->SetText("Volume " + std::to_string(static_cast<int>(value)));
    }));
  }
  if (nameInput) {
    OwnWhileShown(nameInput->OnSubmit().Subscribe([this](const std::string& text) {
      if (status) status->SetText("Submitted \"" + text + "\"");
    }));
  }
  // A subscription reports only later changes, so the rate is set once from the current value. A
  // slider at 6 gives a rate of 30.
  if (rainSlider && rain) {
    rain->SetEmissionRate(rainSlider->Value() * 5);
    OwnWhileShown(rainSlider->OnValueChanged().Subscribe(
        [this](float value) { rain->SetEmissionRate(value * 5); }));
  }
  for (Engine::Button* chip : chips) {
    OwnWhileShown(chip->OnClick().Subscribe([this, chip] { ToggleChip(*chip); }));
  }
}

void GalleryWidgets::ToggleChip(Engine::Button& chip) {
  auto* panel = chip.GetNode().GetComponent<Engine::Panel>();
  auto* caption = chip.GetNode().Find("caption");
  if (!panel || !caption) return;
  // insert() reports whether the chip was new: the first click adds it, the second finds it there
  // and erases it. Several chips can be selected at once.
  bool selected = selected_.insert(&chip).second;
  if (!selected) selected_.erase(&chip);
  panel->SetFill(selected ? Theme::ChipOn : Theme::ChipOff);
  caption->GetComponent<Engine::Label>()->SetColor(selected ? Theme::ChipOnText
                                                            : Theme::ChipOffText);
  if (status) status->SetText(chip.GetNode().Name() + (selected ? " selected" : " unselected"));
}

}  // namespace Application::Core::View::Screens::Gallery
