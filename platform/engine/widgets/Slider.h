#pragma once

#include "core/reactivex/Observable.h"
#include "core/reactivex/Subject.h"
#include "platform/engine/Element.h"

namespace Engine {

// A horizontal slider over a range: a TideLight track filled with Tide up to the value and a
// white knob. A press jumps the knob to the finger and a drag moves it; with whole numbers on,
// the value snaps to integers. OnValueChanged emits each new value (hot, no replay), for the
// finger and for SetValue, never for SetValueWithoutNotify.
//
// Drags that are more up-and-down than sideways go to the drag takers above (a page scrolls
// under a finger that merely started on the slider).
class Slider : public Element {
 public:
  Slider() = default;
  Slider(float minimum, float maximum, float value = 0) {
    SetRange(minimum, maximum);
    SetValueWithoutNotify(value);
  }

  void SetRange(float minimum, float maximum);
  float Minimum() const { return minimum_; }
  float Maximum() const { return maximum_; }
  void SetWholeNumbers(bool wholeNumbers);
  bool WholeNumbers() const { return wholeNumbers_; }
  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // 0 at the minimum, 1 at the maximum.
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized);
  void SetInteractable(bool interactable);
  bool Interactable() const { return interactable_; }
  Morvane::Reactivex::Observable<float> OnValueChanged() const { return changed_.AsObservable(); }

  bool AcceptsPointer() const override { return interactable_; }
  bool IsControl() const override { return true; }
  bool AcceptsDrag() const override { return interactable_; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  // Left and Right move the focused slider a step (one for whole numbers, else a twentieth of
  // the range); Home and End go to the ends.
  bool OnKey(Key key) override;
  void Draw(Painter& painter) override;

 private:
  float Clean(float value) const;
  void SetFromLocal(float x);
  Rect Track() const;

  float minimum_ = 0;
  float maximum_ = 1;
  float value_ = 0;
  bool wholeNumbers_ = false;
  bool interactable_ = true;
  bool passingOn_ = false;
  bool pendingBegin_ = false;
  PointerEvent begin_;
  Morvane::Reactivex::Subject<float> changed_;
};

}  // namespace Engine
