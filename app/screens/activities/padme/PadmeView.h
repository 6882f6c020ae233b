#pragma once

#include "core/reactivex/Disposables.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Label.h"
#include "platform/engine/audio/AudioSource.h"

namespace Application::Core::View::Screens::Activities::Padme {

// A chant started by touching a symbol: a hummed opening, then, the moment it ends, the chant
// itself going round until the screen is left. One start per visit.
class PadmeView : public Engine::Component {
 public:
  static constexpr float kVolume = 1.0f;

  Engine::ClipPtr music1;
  Engine::ClipPtr music2;
  Engine::Button* playButton = nullptr;
  Engine::Label* instructions = nullptr;
  Engine::AudioSource* audioSource = nullptr;
  Morvane::Reactivex::Disposables disposables;

  void Play();

 protected:
  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;

 private:
  bool started_ = false;
};

}  // namespace Application::Core::View::Screens::Activities::Padme
