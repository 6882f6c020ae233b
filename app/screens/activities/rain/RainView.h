#pragma once

#include <array>

#include "core/reactivex/Disposables.h"
#include "libs/tweener/UIColorTweener.h"
#include "platform/engine/Component.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/widgets/ParticleEmitter.h"
#include "platform/engine/widgets/Slider.h"

namespace Application::Core::View::Screens::Activities::Rain {

// Rain to listen to: one slider lets more layers of rain in and more drops fall, the other
// sets how long the thunder waits between rolls. The six layers loop together from the start,
// the ones not wanted yet silent, so each joins in step with the others.
class RainView : public Engine::Component {
 public:
  Engine::Slider* rainIntensity = nullptr;
  Engine::Slider* thunderIntensity = nullptr;
  std::array<Engine::AudioSource*, 6> audioSources{};
  Engine::ParticleEmitter* rainParticle = nullptr;
  Engine::ClipPtr thunderClip;
  // Where the thunder plays: the screen's own source, so a roll stops when the screen is left.
  Engine::AudioSource* thunderSource = nullptr;
  Morvane::Reactivex::Tweener::UIColorTweener* thunderTweener = nullptr;
  Morvane::Reactivex::Disposables disposables;

  void SetRain(float strength);
  void SetThunder(float strength);
  void Thunder();

 protected:
  void OnShow() override;
  void Update(float deltaTime) override;
  void OnHide() override;
  void OnDestroy() override;

 private:
  bool startPending_ = false;
};

}  // namespace Application::Core::View::Screens::Activities::Rain
