#include "app/widgets/journal/SwitchKnob.h"

#include "app/meta/shared/ColorSwapper.h"
#include "app/meta/shared/SimpleToggle.h"
#include "platform/engine/Button.h"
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
  const float knobSize = Theme::ToggleSize.y - 2 * kKnobInset;
  knobNode.SetSize({knobSize, knobSize});
  knobNode.AddComponent<Engine::Panel>(Theme::White, Theme::Radius::Pill);
  auto& knob = track.AddComponent<SwitchKnob>();
  knob.knob = &knobNode;

  auto& toggle = target.AddComponent<Meta::Shared::SimpleToggle>();
  toggle.button = &button;
  toggle.swappers = {&colour, &knob};
  return toggle;
}

}  // namespace Application::Core::View::Widgets::Journal
