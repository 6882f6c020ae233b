#pragma once

#include "core/reactivex/Observable.h"
#include "core/reactivex/Subject.h"
#include "core/reactivex/Unit.h"
#include "platform/engine/Element.h"

namespace Engine {

// Makes its node tappable. It draws nothing of its own except feedback over its children: a soft
// shade while pressed and a pale veil while not interactable. Its look comes from a Panel, Image
// or Label on the same node or below it.
//
// Streams (hot, no replay): press (finger down), release (finger up, also after a slip-off),
// click (down and up on the button with no drag between), enter and exit (the finger moved onto
// or off the button while pressed). A tap on a non-interactable button emits nothing.
class Button : public Element {
 public:
  using Unit = Morvane::Reactivex::Unit;
  template <class T>
  using Observable = Morvane::Reactivex::Observable<T>;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool IsPressed() const { return pressed_; }

  Observable<Unit> OnClick() const { return click_.AsObservable(); }
  Observable<Unit> OnPress() const { return press_.AsObservable(); }
  Observable<Unit> OnRelease() const { return release_.AsObservable(); }
  Observable<Unit> OnEnter() const { return enter_.AsObservable(); }
  Observable<Unit> OnExit() const { return exit_.AsObservable(); }

  bool AcceptsPointer() const override { return interactable_; }
  bool IsControl() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerCancel() override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  // Enter or Space on the focused button is a whole tap: press, release and click.
  bool OnKey(Key key) override;
  void DrawOverChildren(Painter& painter) override;

 protected:
  void OnHide() override;

 private:
  void SetPressed(bool pressed);

  bool interactable_ = true;
  bool pressed_ = false;
  Morvane::Reactivex::Subject<Unit> click_, press_, release_, enter_, exit_;
};

}  // namespace Engine
