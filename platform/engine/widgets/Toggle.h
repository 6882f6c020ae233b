#pragma once

#include "core/reactivex/Observable.h"
#include "core/reactivex/Subject.h"
#include "platform/engine/Element.h"

namespace Engine {

// An on/off switch: a pill track (Tide when on, the border grey when off) with a white knob that
// slides across. The track keeps its designed size in the middle of the node, so the node can be
// a larger touch target. A tap flips it; OnValueChanged emits the new state (hot, no replay) for
// taps and SetIsOn, never for SetIsOnWithoutNotify.
class Toggle : public Element {
 public:
  Toggle() = default;
  explicit Toggle(bool on) : on_(on), knob_(on ? 1.0f : 0.0f) {}

  bool IsOn() const { return on_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void SetInteractable(bool interactable);
  bool Interactable() const { return interactable_; }
  Morvane::Reactivex::Observable<bool> OnValueChanged() const { return changed_.AsObservable(); }

  bool AcceptsPointer() const override { return interactable_; }
  bool IsControl() const override { return true; }
  void OnPointerClick(const PointerEvent& event) override;
  // Enter or Space flips the focused switch.
  bool OnKey(Key key) override;
  void Draw(Painter& painter) override;

 protected:
  void Update(float deltaTime) override;

 private:
  bool on_ = false;
  bool interactable_ = true;
  float knob_ = 0;  // 0 off .. 1 on, eased towards the state
  Morvane::Reactivex::Subject<bool> changed_;
};

}  // namespace Engine
