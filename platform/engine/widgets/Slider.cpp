/*
 * Keeps a value within a range and turns presses, drags and keys into changes of it. Pointer
 * positions pass through SetFromLocal and SetNormalizedValue to SetValue, which cleans the value
 * and emits it if it differs; changes of range or rounding clean it again silently. The start of a
 * drag is held back until the first move shows its direction, and from then on the whole drag
 * either goes to the ancestors or moves the knob.
 */
#include "platform/engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Node.h"
#include "platform/engine/Painter.h"
#include "platform/engine/Theme.h"

namespace Engine {

namespace {

constexpr float kKnobRadius = 30;
constexpr float kTrackHeight = 16;

// Every drag taker above `node`, as a scroll view's parents would be asked.
template <typename Call>
void ForEachAncestorTaker(const Node& node, const PointerEvent& event, Call call) {
  for (Node* up = node.Parent(); up; up = up->Parent()) {
    for (Element* element : up->Elements()) {
      if (!element->AcceptsDrag()) continue;
      PointerEvent local = event;
      // Each ancestor gets its own copy of the event, with the position converted to that node's
      // space.
      local.local = up->CanvasToLocal(event.position);
      call(*element, local);
    }
  }
}

}  // namespace

void Slider::SetRange(float minimum, float maximum) {
  // Clean relies on the bounds being in order, as std::clamp requires; a range given as (10, 0) is
  // kept as 0 to 10.
  if (maximum < minimum) std::swap(minimum, maximum);
  minimum_ = minimum;
  maximum_ = maximum;
  SetValueWithoutNotify(value_);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
  wholeNumbers_ = wholeNumbers;
  SetValueWithoutNotify(value_);
}

float Slider::Clean(float value) const {
  // A NaN would pass through the clamp unchanged, so any value that is not finite, even positive
  // infinity, becomes the minimum.
  if (!std::isfinite(value)) value = minimum_;
  value = std::clamp(value, minimum_, maximum_);
  // Rounding can leave the range again: between 0.4 and 3.6, the value 3.6 rounds to 4 and is
  // brought back to 3.
  return wholeNumbers_ ? std::clamp(std::round(value), std::ceil(minimum_), std::floor(maximum_))
                       : value;
}

void Slider::SetValue(float value) {
  float cleaned = Clean(value);
  // Comparing after cleaning keeps a drag past an end, or between two whole numbers, from emitting
  // the same value again.
  if (cleaned == value_) return;
  value_ = cleaned;
  Invalidate();
  changed_.OnNext(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Clean(value);
  Invalidate();
}

float Slider::NormalizedValue() const {
  // An empty range gives 0 instead of a division by zero.
  return maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0;
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(minimum_ + normalized * (maximum_ - minimum_));
}

void Slider::SetInteractable(bool interactable) {
  interactable_ = interactable;
  Invalidate();
}

Rect Slider::Track() const {
  Rect rect = GetNode().LocalRect();
  // The inset of one knob radius keeps the knob inside at both ends: a width of 360 leaves a track
  // of 300 starting at 30. Under 60 the track has no width, and SetFromLocal then ignores the
  // pointer.
  return {rect.x + kKnobRadius, rect.Center().y - kTrackHeight / 2,
          std::max(0.0f, rect.width - 2 * kKnobRadius), kTrackHeight};
}

void Slider::SetFromLocal(float x) {
  Rect track = Track();
  if (track.width <= 0) return;
  SetNormalizedValue(std::clamp((x - track.x) / track.width, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEvent& event) {
  if (interactable_) SetFromLocal(event.local.x);
}

void Slider::OnDragBegin(const PointerEvent& event) {
  begin_ = event;
  pendingBegin_ = true;
  passingOn_ = false;
}

void Slider::OnDrag(const PointerEvent& event) {
  if (pendingBegin_) {
    pendingBegin_ = false;
    Vec2 moved = event.position - event.pressPosition;
    // An exact diagonal stays with the slider, since the vertical part must be strictly larger.
    passingOn_ = std::abs(moved.y) > std::abs(moved.x);
    // The ancestors have not heard of this drag yet, so the saved beginning is replayed to them
    // before their first OnDrag.
    if (passingOn_)
      ForEachAncestorTaker(GetNode(), begin_,
                           [](Element& e, const PointerEvent& ev) { e.OnDragBegin(ev); });
  }
  if (passingOn_)
    ForEachAncestorTaker(GetNode(), event,
                         [](Element& e, const PointerEvent& ev) { e.OnDrag(ev); });
  else if (interactable_)
    SetFromLocal(event.local.x);
}

bool Slider::OnKey(Key key) {
  if (key != Key::Left && key != Key::Right && key != Key::Home && key != Key::End) return false;
  // A disabled slider still reports these keys as handled, without moving.
  if (!interactable_) return true;
  // A range of 0 to 10 moves by 0.5 a press; SetValue stops a step that would pass an end.
  const float step = wholeNumbers_ ? 1.0f : (maximum_ - minimum_) / 20;
  if (key == Key::Left) SetValue(value_ - step);
  if (key == Key::Right) SetValue(value_ + step);
  if (key == Key::Home) SetValue(minimum_);
  if (key == Key::End) SetValue(maximum_);
  return true;
}

void Slider::OnDragEnd(const PointerEvent& event) {
  // A drag that ends before its first move was never passed on, so no ancestor gets an end without
  // a beginning.
  if (passingOn_)
    ForEachAncestorTaker(GetNode(), event,
                         [](Element& e, const PointerEvent& ev) { e.OnDragEnd(ev); });
  passingOn_ = pendingBegin_ = false;
}

void Slider::Draw(Painter& painter) {
  Rect track = Track();
  float alpha = painter.Alpha();
  if (!interactable_) painter.SetAlpha(alpha * 0.5f);
  painter.FillRect(track, Theme::TideLight, Theme::Radius::Pill);
  float x = track.x + track.width * NormalizedValue();
  // The fill reaches half a track height beyond the value on each side, so its round ends stay
  // whole; at the minimum it is a 16 unit dot hidden under the knob.
  painter.FillRect({track.x - kTrackHeight / 2, track.y, x - track.x + kTrackHeight, track.height},
                   Theme::Tide, Theme::Radius::Pill);
  Vec2 knob{x, track.Center().y};
  painter.FillCircle({knob.x, knob.y + 3}, kKnobRadius + 1, WithAlpha(Theme::Ink, 0.12f));
  painter.FillCircle(knob, kKnobRadius, Theme::White);
  painter.StrokeCircle(knob, kKnobRadius - 1, Theme::Tide, 2);
  // Restores the opacity so that the dimming does not carry over to later drawing.
  painter.SetAlpha(alpha);
}

}  // namespace Engine
