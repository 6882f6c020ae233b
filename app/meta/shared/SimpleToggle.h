#pragma once

#include <vector>

#include "app/meta/shared/Swapper.h"
#include "core/reactivex/Observable.h"
#include "core/reactivex/Subject.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"

namespace Application::Meta::Shared {

// An on/off switch made of a button and the swappers that show its state. Every click flips the
// state and reports the new one; SetEnabled (a screen showing a stored switch) flips it only when
// it differs and reports nothing, so showing a stored value never writes it back.
//
// The state starts on. When the component starts, every swapper is set to the current state, so
// the look matches whatever a screen set before.
class SimpleToggle : public Engine::Component {
 public:
  Engine::Button* button = nullptr;
  std::vector<Swapper*> swappers;

  Morvane::Reactivex::Observable<bool> OnChanged() const { return changed_.AsObservable(); }
  void SetEnabled(bool value);
  bool IsEnabled() const { return isEnabled_; }

 protected:
  void OnCreate() override;

 private:
  void Toggle();
  void SwapAll();

  bool isEnabled_ = true;
  Morvane::Reactivex::Subject<bool> changed_;
};

}  // namespace Application::Meta::Shared
