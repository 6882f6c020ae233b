#pragma once

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"

namespace Application::Core::View::Screens::Activities {

// Plays a short sound of an activity on the screen's own player (an AudioSource on its root),
// so that leaving the screen silences whatever still rings. Follows the user's sound switch.
class ActivitySound {
 public:
  static void Play(Engine::AudioSource* speaker, const Engine::ClipPtr& clip, float volume = 1.0f);
};

}  // namespace Application::Core::View::Screens::Activities
