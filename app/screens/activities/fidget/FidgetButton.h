/*
 * Declares a toy that shrinks its button and plays feedback on press, then restores the size on
 * release.
 */
#pragma once

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/audio/AudioSource.h"

namespace Application::Core::View::Screens::Activities::Fidget {

// A clicky button: every press clicks at full volume.
class FidgetButton : public Engine::Component {
 public:
  static constexpr float kClickVolume = 1.0f;
  static constexpr float kPressedScale = 0.96f;

  // When this is null, showing and hiding the toy do nothing.
  Engine::Button* button = nullptr;
  Engine::ClipPtr click;
  Engine::AudioSource* audio = nullptr;

 protected:
  void OnShow() override;
  // Resets the scale, because a toy hidden in mid-press no longer listens for the release.
  void OnHide() override;
};

}  // namespace Application::Core::View::Screens::Activities::Fidget
