#pragma once

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/audio/AudioSource.h"

namespace Application::Core::View::Screens::Activities::Fidget {

// A rocker switch drawn as two buttons of which exactly one shows: pressing the one in view
// swaps them, with a softer click.
class FidgetSwitch : public Engine::Component {
 public:
  static constexpr float kClickVolume = 0.5f;

  Engine::Button* onButton = nullptr;
  Engine::Button* offButton = nullptr;
  Engine::ClipPtr click;
  Engine::AudioSource* audio = nullptr;

  void Flip(Engine::Button& pressed, Engine::Button& other);

 protected:
  void OnCreate() override;
  void OnShow() override;
};

}  // namespace Application::Core::View::Screens::Activities::Fidget
