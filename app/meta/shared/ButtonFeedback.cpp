/*
 * Gives a button a click sound and a scale animation while it is held. A press records the resting
 * scale and shrinks or grows the node; the release animates back to that recorded scale. Two
 * flags, one for an accepted press and one for a running tween, keep the two halves paired.
 */
#include "app/meta/shared/ButtonFeedback.h"

#include "core/reactivex/tweener/Easings.h"
#include "core/reactivex/tweener/RxTween.h"
#include "libs/sounds/SoundClips.h"
#include "libs/sounds/SoundService.h"
#include "libs/utils/ui/AnimationExtensions.h"
#include "platform/engine/Node.h"

namespace Application::Meta::Shared {

using Morvane::Reactivex::Disposable;
using Morvane::Reactivex::Tweener::Easings;
using Morvane::Reactivex::Tweener::RxTween;
using Morvane::Reactivex::Tweener::Vector3;
using Morvane::Sounds::SoundOptions;

Engine::ClipPtr ButtonFeedback::clickClip;

void ButtonFeedback::OnCreate() {
  button_ = GetNode().GetComponent<Engine::Button>();
  Own(Disposable::Create([this] { tween_.Dispose(); }));
  if (!button_) return;
  Own(button_->OnClick().Subscribe([this] { PlayClickSound(); }));
  Own(button_->OnPress().Subscribe([this] { OnPointerDown(); }));
  Own(button_->OnRelease().Subscribe([this] { OnPointerUp(); }));
}

void ButtonFeedback::PlayClickSound() const {
  switch (sound) {
    case SoundOptions::Custom:
      if (soundClip) Morvane::Sounds::SoundService::PlaySound(soundClip, 1);
      break;
    case SoundOptions::Default: {
      Engine::ClipPtr clip = clickClip ? clickClip : Morvane::Sounds::SoundClips::DefaultClick();
      if (clip) Morvane::Sounds::SoundService::PlaySound(clip, 1);
      break;
    }
    case SoundOptions::None: break;
  }
}

// A running tween also blocks a press. Otherwise a quick second press would record a half-animated
// scale as the resting one, and the button would drift in size.
bool ButtonFeedback::IsPressable() const {
  return button_ && button_->GetNode().ActiveInHierarchy() && button_->Interactable() &&
         !isTweening_;
}

void ButtonFeedback::OnPointerDown() {
  if (!scaleEnable || scalePercent == 100 || !IsPressable()) return;
  idleScale_ = CurrentScale();
  isPressed_ = true;
  // With a resting scale of 1 and scalePercent 90 the target is 0.9; the z part is scaled too but
  // never reaches the node's two-dimensional scale.
  TweenTo(idleScale_ * (float(scalePercent) / 100));
}

void ButtonFeedback::OnPointerUp() {
  // A release counts only after an accepted press, since otherwise the recorded scale may be
  // stale. It doesn't ask IsPressable, so a button disabled while held still returns to its size.
  if (!isPressed_) return;
  isPressed_ = false;
  tween_.Dispose();
  TweenTo(idleScale_);
}

Vector3 ButtonFeedback::CurrentScale() const {
  Engine::Vec2 scale = GetNode().Scale();
  return {scale.x, scale.y, 1};
}

void ButtonFeedback::TweenTo(Vector3 target) {
  Engine::Node* node = &GetNode();
  isTweening_ = true;
  // The subscription dies with the component (and so with the node), so the node outlives it.
  tween_ = RxTween::Make(CurrentScale(), target, float(scaleDuration) / 1000, Easings::CubicOut)
               .Finally([this] { isTweening_ = false; })
               .Subscribe([node, target](Vector3 v) {
                 node->SetScale(Morvane::Utils::UI::AnimationExtensions::SteppedScale(v, target));
               });
}

}  // namespace Application::Meta::Shared
