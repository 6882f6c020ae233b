#pragma once

#include "core/reactivex/Disposable.h"
#include "core/reactivex/tweener/Vector3.h"
#include "libs/sounds/SoundOptions.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/audio/AudioClip.h"

namespace Application::Meta::Shared {

// The feel of a button: a click sound and a small squeeze while the finger is down. Added to a
// node that has a Button.
//
// A press shrinks the node to `scalePercent` of its scale over `scaleDuration` milliseconds with
// a cubic ease-out, the release brings it back the same way. A press that comes while either
// tween still runs is ignored, so quick taps never ratchet the button smaller. A percentage of
// 100 (or `scaleEnable` off) keeps the size and still plays the sound.
//
// The sound: `Default` plays the shared click (clickClip, the app's soft default click unless a
// screen set another), `Custom` plays `soundClip` when there is one, `None` is silent.
class ButtonFeedback : public Engine::Component {
 public:
  Morvane::Sounds::SoundOptions sound = Morvane::Sounds::SoundOptions::Default;
  Engine::ClipPtr soundClip;
  bool scaleEnable = true;
  int scalePercent = 95;
  int scaleDuration = 150;

  // Shared by every button with the Default option.
  static Engine::ClipPtr clickClip;

  bool IsPressed() const { return isPressed_; }
  bool IsTweening() const { return isTweening_; }

 protected:
  void OnCreate() override;

 private:
  bool IsPressable() const;
  void OnPointerDown();
  void OnPointerUp();
  void PlayClickSound() const;
  void TweenTo(Morvane::Reactivex::Tweener::Vector3 target);
  Morvane::Reactivex::Tweener::Vector3 CurrentScale() const;

  Engine::Button* button_ = nullptr;
  Morvane::Reactivex::Tweener::Vector3 idleScale_{1, 1, 1};
  bool isPressed_ = false;
  bool isTweening_ = false;
  Morvane::Reactivex::Disposable tween_;
};

}  // namespace Application::Meta::Shared
