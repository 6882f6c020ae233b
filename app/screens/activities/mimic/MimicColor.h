#pragma once

#include "libs/reactivex/Observable.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"

namespace Application::Core::View::Screens::Activities::Mimic {

// One of the four coloured buttons: it lights (a short beat and its own tone) and reports its
// index when pressed.
class MimicColor : public Engine::Component {
 public:
  static constexpr float kBeatSeconds = 0.2f;
  static constexpr float kBeatScale = 1.2f;
  static constexpr float kRestAlpha = 0.7f;

  // Layout fields.
  Engine::Button* button = nullptr;
  int colorId = 0;
  // Its own player, so a tone restarts from the beginning when lit again.
  Engine::AudioSource* audioSource = nullptr;
  Engine::ClipPtr tone;

  void Highlight();
  Morvane::Reactivex::Observable<int> OnClick() const;
  int Highlights() const { return highlights_; }

 protected:
  void OnShow() override;

 private:
  int highlights_ = 0;
};

}  // namespace Application::Core::View::Screens::Activities::Mimic
