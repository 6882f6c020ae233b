/*
 * Assembles a switch from nested nodes and moves its knob when the state changes. Row places a
 * caption and calls Build, which nests a drawn track inside a larger touch target and a knob
 * inside the track. The toggle on the target receives the button and two swappers, one for the
 * track's colour and one for the knob's position. Build itself doesn't place the knob; that takes
 * a call to Swap.
 */
#include "app/widgets/journal/SwitchKnob.h"

#include "app/meta/shared/ColorSwapper.h"
#include "app/meta/shared/SimpleToggle.h"
#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Widgets::Journal {
namespace {

namespace Theme = Engine::Theme;
constexpr float kKnobInset = 8;

}  // namespace

void SwitchKnob::Swap(bool isEnabled) {
  if (!knob) return;
  const float side = isEnabled ? 1.0f : 0.0f;
  // Anchor and pivot move together, so the knob's own edge is measured from the track's end. On
  // gives side 1 and x -8, its right edge 8 inside the right end; off gives side 0 and x 8, the
  // mirror image.
  knob->SetAnchor({side, 0.5f});
  knob->SetPivot({side, 0.5f});
  knob->SetPosition({isEnabled ? -kKnobInset : kKnobInset, 0});
}

Meta::Shared::SimpleToggle& SwitchKnob::Build(Engine::Node& row, const char* name) {
  // The touch target is larger than the drawn track, as a small switch is hard to hit.
  Engine::Node& target = row.AddChild(name);
  target.SetAnchor({1, 0.5f});
  target.SetPivot({1, 0.5f});
  target.SetSize({Theme::MinTouchTarget + Theme::Space::L, Theme::MinTouchTarget});
  auto& button = target.AddComponent<Engine::Button>();

  Engine::Node& track = target.AddChild("track");
  track.SetAnchor({1, 0.5f});
  track.SetPivot({1, 0.5f});
  track.SetSize(Theme::ToggleSize);
  track.AddComponent<Engine::Panel>(Theme::Tide, Theme::Radius::Pill);
  auto& colour = track.AddComponent<Meta::Shared::ColorSwapper>();

  Engine::Node& knobNode = track.AddChild("knob");
  // Taking the inset off twice leaves the same gap of 8 above and below the knob as at its end.
  const float knobSize = Theme::ToggleSize.y - 2 * kKnobInset;
  knobNode.SetSize({knobSize, knobSize});
  knobNode.AddComponent<Engine::Panel>(Theme::White, Theme::Radius::Pill);
  auto& knob = track.AddComponent<SwitchKnob>();
  // Swap does nothing while this pointer is null, so it is set before the toggle gets the swapper.
  knob.knob = &knobNode;

  auto& toggle = target.AddComponent<Meta::Shared::SimpleToggle>();
  toggle.button = &button;
  toggle.swappers = {&colour, &knob};
  return toggle;
}

Meta::Shared::SimpleToggle& SwitchKnob::Row(Engine::Node& card, int index, const char* name,
                                            const char* key,
                                            Morvane::Localizations::TextFormat format) {
  namespace Theme = Engine::Theme;
  Engine::Node& row = card.AddChild(std::string(name) + "Row");
  row.SetAnchors({0, 0}, {1, 0});
  row.SetPivot({0.5f, 0});
  // Rows stack from the top space down: index 0 sits at M, index 2 at M + 2 * 128 = M + 256.
  row.SetPosition({0, Theme::Space::M + static_cast<float>(index) * kRowHeight});
  row.SetSize({-2 * Theme::Space::CardPadding, kRowHeight});
  Engine::Node& caption = row.AddChild("caption");
  caption.SetAnchors({0, 0}, {1, 1});
  caption.SetPivot({0, 0});
  // Build's touch target is MinTouchTarget + L wide, so reserving XL instead of L keeps a gap of
  // XL - L between caption and switch.
  caption.SetSize({-(Theme::MinTouchTarget + Theme::Space::XL), 0});
  auto& label = caption.AddComponent<Engine::Label>("", Theme::Body, Theme::Ink);
  // The rows keep their height; a caption grows with the text size as far as its row holds it.
  label.SetScaleLimit(1.15f);
  label.SetWrap(false);
  label.SetEllipsis(true);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  caption.AddComponent<Morvane::Localizations::Localizable>(key, format);
  return Build(row, name);
}

}  // namespace Application::Core::View::Widgets::Journal
