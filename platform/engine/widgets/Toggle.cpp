/*
 * Flips a switch and animates its knob. Taps and keys go through SetIsOn, which stores the state
 * with SetIsOnWithoutNotify and then emits it; setting the state it already has does nothing.
 * Update moves knob_ towards on_ over the following frames, and Draw takes both the knob's place
 * and the track's colour from knob_.
 */
#include "platform/engine/widgets/Toggle.h"

#include <algorithm>

#include "platform/engine/Node.h"
#include "platform/engine/Painter.h"
#include "platform/engine/Theme.h"

namespace Engine {

namespace {

constexpr float kKnobInset = 6;
constexpr float kSlideSeconds = 0.15f;

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

}  // namespace

void Toggle::SetIsOn(bool on) {
  if (on == on_) return;
  SetIsOnWithoutNotify(on);
  changed_.OnNext(on_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  if (on == on_) return;
  on_ = on;
  // A change made while nobody sees the switch shows at once instead of sliding later.
  if (!IsShown()) knob_ = on ? 1.0f : 0.0f;
  Invalidate();
}

void Toggle::SetInteractable(bool interactable) {
  interactable_ = interactable;
  Invalidate();
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (interactable_) SetIsOn(!on_);
}

bool Toggle::OnKey(Key key) {
  if (key != Key::Enter && key != Key::Space) return false;
  // A disabled switch still reports the key as handled, though it does not flip.
  if (interactable_) SetIsOn(!on_);
  return true;
}

void Toggle::Update(float deltaTime) {
  float target = on_ ? 1.0f : 0.0f;
  if (knob_ == target) return;
  float step = deltaTime / kSlideSeconds;
  // A full slide takes 0.15 seconds, so a frame of 0.03 moves the knob by 0.2. Clamping lands
  // exactly on the target, which lets the equality test above end the animation.
  knob_ = knob_ < target ? std::min(target, knob_ + step) : std::max(target, knob_ - step);
  Invalidate();
}

void Toggle::Draw(Painter& painter) {
  Rect rect = GetNode().LocalRect();
  Vec2 size = Theme::ToggleSize;
  size.x = std::min(size.x, rect.width);
  size.y = std::min(size.y, rect.height);
  Vec2 center = rect.Center();
  Rect track{center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
  float alpha = painter.Alpha();
  if (!interactable_) painter.SetAlpha(alpha * 0.5f);
  painter.FillRect(track, Mix(Theme::Border, Theme::Tide, knob_), Theme::Radius::Pill);
  float radius = size.y / 2 - kKnobInset;
  // The knob's centre stays half a track height from either end: a 96 by 56 track gives a travel
  // of 40, from x 28 to x 68, with radius 22.
  float travel = size.x - size.y;
  Vec2 knob{track.x + size.y / 2 + travel * knob_, center.y};
  painter.FillCircle({knob.x, knob.y + 2}, radius + 1, WithAlpha(Theme::Ink, 0.12f));
  painter.FillCircle(knob, radius, Theme::White);
  painter.SetAlpha(alpha);
}

}  // namespace Engine
